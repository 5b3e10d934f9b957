"""The site on the screens pupils have, in headless Chromium through its
DevTools protocol: phones and a tablet in portrait (their viewport, pixel
ratio and touch), where the whole window is seen without panning and every
control answers a tap; a tablet's viewport at the desktop's pixel ratio,
where every digit button's bevel and edit field's border stays whole; forced colours (as in Windows' high contrast), where
the indicators and the legend keep their colours, read from a screenshot;
the close in a window of its own, which leaves that window and the
browser running and says that the program has ended; and the close of an
installed app's window, which closes it. Prints each failed
check, and at the end 'N passed, N failed'.

Usage: ScreensTest.py <site folder>"""
import contextlib
import json
import sys
import time
import traceback

from ChromiumTest import (Aqua, ColourName, Grey, IndicatorColours, Lime, Open, Positions, Reset, Test,
                          ExpectWindow, Centres, SetViewport, AxTree, WaitReady)
from Cdp import CdpError, Chromium
from ClickCases import CheckBevels, CheckEditBorders
from SiteServer import SiteServer

# Portrait screens: width, height and device pixel ratio.
Screens = [('phone 320 x 568', 320, 568, 2), ('phone 390 x 844', 390, 844, 3), ('tablet 768 x 1024', 768, 1024, 2)]

# The form's box and whether any of it, or the page, lies beyond the viewport
# of the screen's width.
WholeScript = '''(width => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    return {scale: form.width / 1305, heightScale: form.height / 465,
            inside: form.left >= 0 && form.top >= 0 && form.right <= innerWidth + 0.01 &&
                    form.bottom <= innerHeight + 0.01,
            page: [document.documentElement.scrollWidth <= innerWidth,
                   document.documentElement.scrollHeight <= innerHeight],
            viewport: innerWidth === width, pinch: visualViewport.scale};
})'''

AllOnes = {p: 1 for p in Positions}
Everything = ('68630377364883', '68 Billionen 630 Milliarden 377 Millionen 364 Tausend 883',
              '102945566047324', '102 Billionen 945 Milliarden 566 Millionen 047 Tausend 324',
              ('29', '68630377364883', '102945566047324'))


def Tap(page, name, centres):
    x, y = centres[name]
    page.Send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
    page.Send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])


def CheckScreens(page, url):
    page.Send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    for what, width, height, ratio in Screens:
        page.Send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                  mobile=True)
        Open(page, url)
        whole = page.Evaluate(f'({WholeScript})({width})')
        scale = min(width / 1305, height / 465)
        Test.Verify(f'{what}: scale', abs(whole['scale'] - scale) < 0.001 and abs(whole['heightScale'] - scale) < 0.001,
                    f'{whole["scale"]:.4f}, expected {scale:.4f}')
        Test.Verify(f'{what}: the whole window in the viewport, nothing to pan to',
                    whole['inside'] and all(whole['page']) and whole['viewport'] and whole['pinch'] == 1, str(whole))
        if what == 'phone 390 x 844':
            with open('ScreensTest-390x844.png', 'wb') as shot:
                shot.write(page.Screenshot().png)
        centres = Centres(page)
        for p in Positions:
            Tap(page, f'DigitButton{p}', centres)
        page.Until("document.getElementById('DigitLabel29').textContent === '1'", 5)
        ExpectWindow(page, f'{what}: a tap on every digit button', AllOnes, *Everything, ratio=ratio)
        Tap(page, 'ValueEdit', centres)
        Test.Check(f'{what}: a tap on the total field focuses it', page.Evaluate('document.activeElement.id'),
                   'ValueEdit')
        Tap(page, 'RetryBitBtn', centres)
        page.Until("document.getElementById('DigitLabel29').textContent === '0'", 5)
        ExpectWindow(page, f'{what}: a tap on Wiederholen', {}, '0', '0', '0', '0', Everything[4], ratio=ratio)
        Tap(page, 'CloseBitBtn', centres)
        page.Until("!document.getElementById('Ended').hidden", 5)
        Test.Check(f'{what}: a tap on Schließen', page.Evaluate('document.activeElement.id'), 'Restart')
    page.Send('Emulation.setTouchEmulationEnabled', enabled=False)
    page.Send('Emulation.clearDeviceMetricsOverride')


class Scripts:
    """The page as ClickCases drives it: its scripts' JSON results and its screenshots."""

    def __init__(self, page):
        self.page = page

    def Call(self, script):
        return json.loads(self.page.Evaluate(f'({script})()'))

    def Screenshot(self, path):
        path.write_bytes(self.page.Screenshot().png)


def CheckLinesWhole(page, url):
    """A tablet's portrait viewport at the desktop's pixel ratio: the window at
    768 / 1305 = 0.589, every digit button's bevel and every edit field's
    border whole."""
    SetViewport(page, 768, 1024)
    Open(page, url)
    for failure in CheckBevels(Scripts(page)) + CheckEditBorders(Scripts(page)):
        Test.Verify('lines at 0.589', False, failure)
    Test.Verify('lines at 0.589: every digit button and edit field read', True)


# The colour a system colour keyword has on this page.
SystemColourScript = '''(keyword => {
    const probe = document.createElement('div');
    probe.style.backgroundColor = keyword;
    document.body.append(probe);
    const colour = getComputedStyle(probe).backgroundColor;
    probe.remove();
    return colour;
})'''


def CheckForcedColours(page, url):
    """The indicators keep their colours, the legend too; the form takes the system's."""
    SetViewport(page, 1400, 700)
    page.Send('Emulation.setEmulatedMedia', features=[{'name': 'forced-colors', 'value': 'active'}])
    Open(page, url)
    Test.Check('forced colours: active', page.Evaluate("matchMedia('(forced-colors: active)').matches"), True)
    centres = Centres(page)
    for name in ('DigitButton0', 'DigitButton1', 'DigitButton1'):
        page.Click(*centres[name])
    shown = [ColourName(rgb) for rgb in IndicatorColours(page)]
    Test.Check('forced colours: indicators', shown, ['aqua', 'lime'] + ['grey'] * 28)
    legend = []
    for shape in ('Shape1', 'Shape2', 'Shape3'):
        box = page.Evaluate(f"(b => [b.left, b.top, b.width, b.height])({shape}.getBoundingClientRect())")
        shot = page.Screenshot(clip=dict(x=box[0], y=box[1], width=box[2], height=box[3], scale=1))
        legend.append(ColourName(shot.Pixel(box[2] / 2, box[3] / 2)))
    Test.Check('forced colours: legend', legend, ['grey', 'aqua', 'lime'])
    canvas = page.Evaluate(f"({SystemColourScript})('Canvas')")
    face = page.Evaluate("getComputedStyle(document.getElementById('Form1')).backgroundColor")
    Test.Check('forced colours: the form in the system\'s colour', face, canvas)
    with open('ScreensTest-forced-colours.png', 'wb') as shot:
        shot.write(page.Screenshot().png)
    page.Send('Emulation.setEmulatedMedia', features=[])


def Said(page, element_id):
    tree, _ = AxTree(page)
    node = tree.get(element_id, {})
    return node.get('name', {}).get('value'), node.get('description', {}).get('value')


def OpenedByScript(browser, opener, url):
    """A session on a window that a page opened, which a script could close."""
    before = {info['targetId'] for info in browser.Send('Target.getTargets')['targetInfos']}
    opener.Send('Runtime.evaluate', expression=f'void open({url!r}, "_blank")', userGesture=True)
    for _ in range(100):
        opened = [info['targetId'] for info in browser.Send('Target.getTargets')['targetInfos']
                  if info['type'] == 'page' and info['targetId'] not in before]
        if opened:
            return opened[0], browser.Attach(opened[0])
        opener.Evaluate('new Promise(done => setTimeout(done, 50))')
    raise RuntimeError('no window opened')


def CheckCloseInItsOwnWindow(browser, opener, url):
    """Schließen and Alt+C in a window that has shown nothing but the site and
    that a script opened, so that the page could close it: the window stays,
    and so does the browser."""
    opener.Send('Page.navigate', url='about:blank')
    for how in ('Alt+C', 'click'):
        target, page = OpenedByScript(browser, opener, url)
        for domain in ('Page', 'Runtime', 'DOM', 'Accessibility'):
            page.Send(f'{domain}.enable')
        page.Send('Emulation.setFocusEmulationEnabled', enabled=True)
        WaitReady(page)
        if how == 'Alt+C':
            page.Chord('Alt', 'c')
        else:
            page.Click(*Centres(page)['CloseBitBtn'])
        opener.Evaluate('new Promise(done => setTimeout(done, 500))')  # a close would have come by now
        targets = [info['targetId'] for info in browser.Send('Target.getTargets')['targetInfos']]
        Test.Verify(f'{how} in its own window: the window stays', target in targets)
        Test.Verify(f'{how} in its own window: the browser runs', 'product' in browser.Send('Browser.getVersion'))
        if target not in targets:
            continue
        page.Until("!document.getElementById('Ended').hidden", 5)
        Test.Check(f'{how} in its own window: focus', page.Evaluate('document.activeElement.id'), 'Restart')
        Test.Check(f'{how} in its own window: what the restart says', Said(page, 'Restart'),
                   ('Neu starten', 'Trinärzahlen ist beendet.'))
        page.Click(*Centres(page)['Restart'])
        WaitReady(page)
        Test.Check(f'{how} in its own window: restarted', page.Evaluate('document.activeElement.id'), 'PositionEdit')
        browser.Send('Target.closeTarget', targetId=target)


def CheckCloseAsInstalledApp(url):
    """Schließen and Alt+C in an app window of its own (Chromium's --app, in
    display mode standalone, as an installed app opens): the window closes,
    as a program's window does."""
    for how in ('Alt+C', 'click'):
        with Chromium(arguments=(f'--app={url}',)) as browser:
            for _ in range(100):
                pages = [info['targetId'] for info in browser.Send('Target.getTargets')['targetInfos']
                         if info['type'] == 'page' and info['url'].startswith(url)]
                if pages:
                    break
                time.sleep(0.05)
            page = browser.Attach(pages[0])
            for domain in ('Page', 'Runtime'):
                page.Send(f'{domain}.enable')
            page.Send('Emulation.setFocusEmulationEnabled', enabled=True)
            WaitReady(page)
            Test.Check(f'{how} as an installed app: display mode',
                       page.Evaluate("matchMedia('(display-mode: standalone)').matches"), True)
            if how == 'Alt+C':
                # The window may close on the key going down, before the rest of the chord.
                with contextlib.suppress(CdpError):
                    page.Chord('Alt', 'c')
            else:
                page.Click(*Centres(page)['CloseBitBtn'])
            for _ in range(100):
                targets = [info['targetId'] for info in browser.Send('Target.getTargets')['targetInfos']]
                if pages[0] not in targets:
                    break
                time.sleep(0.05)
            Test.Verify(f'{how} as an installed app: its window closed', pages[0] not in targets)


def main(site):
    with SiteServer(site) as server, Chromium() as browser:
        page = browser.Page()
        for domain in ('Page', 'Runtime'):
            page.Send(f'{domain}.enable')
        sections = [('screens', lambda: CheckScreens(page, server.url)),
                    ('lines whole', lambda: CheckLinesWhole(page, server.url)),
                    ('forced colours', lambda: CheckForcedColours(page, server.url)),
                    ('close in its own window', lambda: CheckCloseInItsOwnWindow(browser, page, server.url)),
                    ('close as an installed app', lambda: CheckCloseAsInstalledApp(server.url))]
        for name, section in sections:
            try:
                section()
            except Exception:  # a section that cannot go on fails, and the next starts anew
                Test.Verify(f'{name} ended early', False, traceback.format_exc())
    print(f'{Test.passed} passed, {Test.failed} failed')
    return 1 if Test.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
