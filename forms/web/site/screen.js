'use strict';
// The screen as the page shows it from its first frame: the window, written
// into the page when the site is built, fitted to the viewport before the
// program runs and by the program as it runs; and the clicks on its buttons
// that come before the program, which it then receives in their order.

// The browser's zoom, by which its viewport is smaller in CSS pixels than at
// its own 100 %. Chromium and WebKit keep the outer window in unzoomed
// pixels; Chromium's devicePixelRatio follows its zoom as well, which tells
// zoom from a side panel that narrows the viewport. Gecko zooms the outer
// window too, and shows its zoom only in devicePixelRatio, taken as the zoom
// alone on a desktop with a mouse. Pinch zoom changes none of them.
function BrowserZoom() {
    if (typeof mozInnerScreenX === 'number')
        return matchMedia('(pointer: fine)').matches ? devicePixelRatio : 1;
    const outer = outerWidth > 0 && innerWidth > 0 ? outerWidth / innerWidth : 1;
    return typeof chrome === 'object' ? Math.min(outer, devicePixelRatio) : outer;
}

// The window's client area, scaled down evenly where the viewport is too
// small for it at the browser's 100 %: the whole viewport, not what the
// page's scroll bars leave of it, since those of the larger form go once it
// is scaled. Centred on whole pixels, where a half would blur every line;
// from the top left corner where larger, so that the page scrolls to all of
// it. Returns the scale.
let FormExtent = [Number(document.documentElement.dataset.formWidth), Number(document.documentElement.dataset.formHeight)];
function FitScreen(width, height) {
    FormExtent = [width, height];
    const zoom = BrowserZoom();
    const scale = Math.min(innerWidth * zoom / width, innerHeight * zoom / height, 1);
    const root = document.documentElement.style;
    root.setProperty('--screen-width', `${width * scale}px`);
    root.setProperty('--screen-height', `${height * scale}px`);
    root.setProperty('--screen-left', `${Math.max(0, Math.trunc((innerWidth - width * scale) / 2))}px`);
    root.setProperty('--screen-top', `${Math.max(0, Math.trunc((innerHeight - height * scale) / 2))}px`);
    root.setProperty('--form-zoom', String(scale));
    root.setProperty('--screen-visibility', 'visible');
    return scale;
}
if (FormExtent.every(extent => extent > 0)) {
    FitScreen(...FormExtent);
    addEventListener('resize', () => FitScreen(...FormExtent));
}

// Where a browser draws a panel's text wider than its panel (WebKitGTK's
// hinted advances make the longest text 2 % wider than elsewhere), the text
// is condensed to fit, once the bar's face has loaded.
function CondenseStatusTexts() {
    const bar = document.querySelector('#Screen .StatusBar');
    if (!bar)
        return;
    // By its longhands: forced colours leave the computed shorthand empty.
    const style = getComputedStyle(bar);
    document.fonts.load(`${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`).then(() => {
        for (const panel of bar.querySelectorAll('.StatusPanel')) {
            const overflow = panel.scrollWidth - panel.clientWidth;
            if (overflow > 0)
                panel.style.letterSpacing = `${-(overflow + 1) / panel.textContent.length}px`;
        }
    });
}
document.addEventListener('readystatechange', () => document.readyState === 'interactive' && CondenseStatusTexts());

// A click on a button of the window before the program has taken it over.
let EarlyClicks = [];
document.addEventListener('click', event => {
    const button = EarlyClicks && event.target.closest?.('#Screen button[id]');
    if (button)
        EarlyClicks.push(button.id);
}, true);
function TakeEarlyClicks() {
    const clicks = EarlyClicks;
    EarlyClicks = null;
    for (const id of clicks)
        document.getElementById(id)?.click();
}
