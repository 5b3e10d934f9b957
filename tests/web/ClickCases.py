"""What the Firefox and WebKit tests do to the page, as a user does, and what
it must show after each step: the start, the digit clicks and keys, the
resets, the close and the restart; the scripts that read the page back."""
import contextlib
import math
import os
import pathlib
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases'))

from Cases import ClickSequences, InitialStatusPanels, ResetClick  # noqa: E402
from Cdp import Image  # noqa: E402

Grey, Aqua, Lime = 'rgb(128, 128, 128)', 'rgb(0, 255, 255)', 'rgb(0, 255, 0)'
Colours = (Grey, Aqua, Lime)

# The walk through the digits: the longest click sequence each of whose first
# clicks is a case of its own, so that the window is checked after every
# click; then the case of one more click after a reset at its end. Position 9
# is pressed once with Space and once with Enter on the focused button, the
# others are clicked. The walk leaves the window as in the README's
# screenshot.
Keys = {9: 'Space', 10: 'Enter'}  # by the walk's step, from 0; every other is a click


def Steps():
    cases = {tuple(case.Clicks): case for case in ClickSequences()}
    walk = max((clicks for clicks in cases if all(clicks[:end] in cases for end in range(1, len(clicks)))), key=len)
    after = next(clicks for clicks in cases
                 if len(clicks) == len(walk) + 2 and clicks[:len(walk) + 1] == walk + (ResetClick,))
    steps = [(Keys.get(index, 'click'), cases[walk[:index + 1]]) for index in range(len(walk))]
    return steps, ('click', cases[after])


class Register:
    """The state the page must show: the digits set so far and the texts of
    the last step."""

    def __init__(self):
        self.Digits = [0] * 30
        self.Texts = ['0'] * 4
        self.Panels = InitialStatusPanels()

    def Step(self, case):
        """The window after the case's last click."""
        self.Digits = [case.Digits.get(position, 0) for position in range(30)]
        self.Texts = [case.PositionEdit, case.CurrentLabel, case.ValueEdit, case.TotalLabel]
        self.Panels[1], self.Panels[3], self.Panels[5] = case.Panels

    def Reset(self):
        """Every digit and text to 0; the status bar keeps the last click's."""
        self.Digits = [0] * 30
        self.Texts = ['0'] * 4

    def Expected(self):
        return {
            'texts': self.Texts,
            'panels': self.Panels,
            'digits': [str(digit) for digit in self.Digits],
            'colours': [Colours[digit] for digit in self.Digits],
            'names': [f'Stelle {p}, Ziffer {digit}' for p, digit in enumerate(self.Digits)],
        }


def Differences(actual, expected):
    """What differs, a list's items by their index."""
    found = []
    for key, value in expected.items():
        seen = actual.get(key)
        if isinstance(value, list) and isinstance(seen, list) and len(seen) == len(value):
            found += [f'{key}[{index}] {got!r} instead of {want!r}'
                      for index, (got, want) in enumerate(zip(seen, value)) if got != want]
        elif seen != value:
            found.append(f'{key} {seen!r} instead of {value!r}')
    return found


# The keys as WebDriver names them: Enter is the main keyboard's (code
# "Enter"), not the keypad's.
WebDriverKeys = {'Space': ' ', 'Enter': '\ue006', 'Alt': '\ue00a'}

# A page before the site in the tab's history, so that the site's window.close()
# is refused and the page shows that the program has ended.
Behind = 'data:text/html,<title>Davor</title>'


# Each script is a JavaScript function; its result is a JSON text.

# Waits for the window's first paint with its fonts, or for the program's end.
WaitScript = '''async (end) => {
    const done = () => end ? !document.getElementById('Form1') && !document.getElementById('Ended').hidden
                           : document.getElementById('Form1')?.hidden === false &&
                             !document.getElementById('Form1').hasAttribute('aria-busy');
    for (let tries = 0; tries < 500 && !done(); ++tries)
        await new Promise(resolve => setTimeout(resolve, 20));
    await document.fonts.ready;
    await new Promise(requestAnimationFrame);
    return JSON.stringify(done());
}'''

StateScript = '''() => {
    const element = id => document.getElementById(id);
    const positions = [...Array(30).keys()];
    return JSON.stringify({
        title: document.title,
        focus: document.activeElement?.id,
        texts: [element('PositionEdit').value, element('CurrentLabel').textContent,
                element('ValueEdit').value, element('TotalLabel').textContent],
        panels: [...element('StatusBar1').children].map(panel => panel.textContent),
        digits: positions.map(p => element('DigitLabel' + p).textContent),
        colours: positions.map(p => getComputedStyle(element('DigitShape' + p)).backgroundColor),
        names: positions.map(p => element('DigitButton' + p).getAttribute('aria-label')),
    });
}'''

EndedScript = '''() => JSON.stringify({
    form: document.getElementById('Form1') !== null,
    ended: !document.getElementById('Ended').hidden,
    text: document.querySelector('#Ended p').textContent,
    focus: document.activeElement?.id,
})'''

FocusScript = "(id) => { document.getElementById(id).focus(); return 'null'; }"

# A mark on the document, so that the next one can be told from it.
MarkScript = "() => JSON.stringify(window.Marked = true)"
NewDocumentScript = "() => JSON.stringify(!window.Marked && document.readyState === 'complete')"

# An element's box in the viewport's CSS pixels. WebKit reports the boxes
# inside a zoomed element in that element's own pixels: scaled here by the
# zoom that the form's box does not show.
BoxFunction = '''const Box = (element, box = element.getBoundingClientRect()) => {
    const form = document.getElementById('Form1');
    const zoom = parseFloat(form?.style.zoom);
    const ratio = zoom && form.contains(element) ? zoom / (form.getBoundingClientRect().width / form.offsetWidth) : 1;
    const unshown = Math.abs(ratio - 1) < 0.001 ? 1 : ratio;
    return {left: box.left * unshown, top: box.top * unshown, right: box.right * unshown, bottom: box.bottom * unshown,
            width: box.width * unshown, height: box.height * unshown};
};'''

# The centre of an element in the viewport, as the pointer goes there.
CentreScript = '''(id) => {
    ''' + BoxFunction + '''
    const box = Box(document.getElementById(id));
    return JSON.stringify([Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)]);
}'''

# The viewport, the form's scale, and which of the form, the digit columns
# and the bitmap buttons do not lie wholly inside the viewport (to a hundredth
# of a pixel, as the zoom is kept in six digits).
FitScript = '''() => {
    ''' + BoxFunction + '''
    const { clientWidth: width, clientHeight: height } = document.documentElement;
    const ids = ['Form1', 'CloseBitBtn', 'RetryBitBtn'].concat([...Array(30).keys()].flatMap(
        p => ['DigitLabel', 'DigitShape', 'DigitButton', 'BaseText'].map(kind => kind + p)));
    const outside = ids.filter(id => {
        const box = Box(document.getElementById(id));
        return box.width === 0 || box.left < 0 || box.top < 0 || box.right > width + 0.01 || box.bottom > height + 0.01;
    });
    const form = document.getElementById('Form1');
    const scale = Box(form).width / form.offsetWidth;
    return JSON.stringify({ viewport: [width, height], scale, outside });
}'''

# The controls whose text the browser draws wider than the control shows.
ClippedScript = '''() => JSON.stringify([...document.querySelectorAll('.StatusPanel, .Button, .BitBtn, .Edit')]
    .filter(element => element.scrollWidth > element.clientWidth)
    .map(element => element.id || 'status panel ' + [...element.parentNode.children].indexOf(element)))'''

# The texts that the browser draws over one another.
OverlapsScript = '''() => {
    ''' + BoxFunction + '''
    const texts = [...document.querySelectorAll('.Label, .StaticText')].filter(text => text.textContent.trim()).map(text => {
        const range = document.createRange();
        range.selectNodeContents(text);
        return [text.id, Box(text, range.getBoundingClientRect())];
    });
    return JSON.stringify(texts.flatMap(([id, box], index) => texts.slice(index + 1)
        .filter(([, other]) => box.left < other.right && other.left < box.right && box.top < other.bottom &&
                               other.top < box.bottom)
        .map(([other]) => id + ' over ' + other)));
}'''

Ended = {'form': False, 'ended': True, 'text': 'Trinärzahlen ist beendet.', 'focus': 'Restart'}


# Each digit button's box in the viewport.
ButtonBoxesScript = '''() => {
    ''' + BoxFunction + '''
    return JSON.stringify([...Array(30).keys()].map(p => {
        const box = Box(document.getElementById('DigitButton' + p));
        return [box.left, box.top, box.right, box.bottom];
    }));
}'''


# Each edit field's box in the viewport.
EditBoxesScript = '''() => {
    ''' + BoxFunction + '''
    return JSON.stringify([...document.querySelectorAll('.Edit')].map(edit => {
        const box = Box(edit);
        return [edit.id, box.left, box.top, box.right, box.bottom];
    }));
}'''


class ScriptError(Exception):
    """A script or a command that the browser refused."""


def CheckFit(page, scale):
    """The form at the given scale, every digit column and both bitmap
    buttons within the viewport."""
    fit = page.Call(FitScript)
    failures = [f'fit at {fit["viewport"]}: outside: {", ".join(fit["outside"])}'] if fit['outside'] else []
    if abs(fit['scale'] - scale) > 0.005:
        failures.append(f'fit at {fit["viewport"]}: scale {fit["scale"]:.4f} instead of {scale:.4f}')
    return failures


def CheckBevels(page):
    """Every digit button's raised bevel whole at the form's scale, read from
    a screenshot along the lines through the button's middle: its white
    highlight (255) within its first three pixels at the left and the top,
    its dark shadow (105) within its last three at the right and the bottom."""
    boxes = page.Call(ButtonBoxesScript)
    shot = Screenshot(page)
    failures = []
    for position, (left, top, right, bottom) in enumerate(boxes):
        middle_x, middle_y = int((left + right) / 2), int((top + bottom) / 2)
        edges = {
            'left': [shot.Pixel(x, middle_y) for x in range(math.floor(left), math.floor(left) + 3)],
            'top': [shot.Pixel(middle_x, y) for y in range(math.floor(top), math.floor(top) + 3)],
            'right': [shot.Pixel(x, middle_y) for x in range(math.ceil(right) - 3, math.ceil(right))],
            'bottom': [shot.Pixel(middle_x, y) for y in range(math.ceil(bottom) - 3, math.ceil(bottom))],
        }
        for edge, pixels in edges.items():
            brightness = [sum(pixel) / 3 for pixel in pixels]
            whole = max(brightness) >= 250 if edge in ('left', 'top') else min(brightness) <= 110
            if not whole:
                failures.append(f'digit button {position}: its {edge} edge drawn {pixels}')
    return failures


def Screenshot(page):
    with tempfile.TemporaryDirectory() as scratch:
        path = pathlib.Path(scratch) / 'lines.png'
        page.Screenshot(path)
        return Image(path.read_bytes())


def CheckEditBorders(page):
    """Every edit field's sunken border whole and even at the form's scale,
    read from a screenshot: at the left and the top a line of its grey (160)
    within its first three pixels, at the right and the bottom one of white
    (255) within its last three, each along the whole edge but its corners."""
    shot = Screenshot(page)
    failures = []
    for id, left, top, right, bottom in page.Call(EditBoxesScript):
        xs = range(math.ceil(left) + 2, math.floor(right) - 2)
        ys = range(math.ceil(top) + 2, math.floor(bottom) - 2)
        edges = {
            'left': ([[shot.Pixel(x, y) for y in ys] for x in range(math.floor(left), math.floor(left) + 3)], 160),
            'top': ([[shot.Pixel(x, y) for x in xs] for y in range(math.floor(top), math.floor(top) + 3)], 160),
            'right': ([[shot.Pixel(x, y) for y in ys] for x in range(math.ceil(right) - 3, math.ceil(right))], 255),
            'bottom': ([[shot.Pixel(x, y) for x in xs] for y in range(math.ceil(bottom) - 3, math.ceil(bottom))], 255),
        }
        for edge, (lines, grey) in edges.items():
            if not any(all(abs(sum(pixel) / 3 - grey) <= 6 for pixel in line) for line in lines):
                middles = [line[len(line) // 2] for line in lines]
                failures.append(f'{id}: its {edge} border not one even line of {grey}, across it {middles}')
    return failures


def CheckWindow(page, scale, screenshot):
    """Drives the page as a user does, through page.Call(script, *arguments)
    (the script's JSON result), page.Click(id) with the pointer,
    page.Press(key, alt) and page.Screenshot(path); the window must stand at
    the given scale. Returns what differed."""
    failures = []
    checked = ['nothing']
    register = Register()

    def Check(what, actual, expected):
        checked[0] = what
        failures.extend(f'{what}: {difference}' for difference in Differences(actual, expected))

    def Press(step):
        how, case = step
        position = case.Clicks[-1]
        if how == 'click':
            page.Click(f'DigitButton{position}')
        else:
            page.Call(FocusScript, f'DigitButton{position}')
            page.Press(how)
        register.Step(case)
        # The button keeps the focus, as on the desktop.
        Check(f'{how} on {position}', page.Call(StateScript),
              {'focus': f'DigitButton{position}', **register.Expected()})

    def Started(what):
        if not page.Call(WaitScript, False):
            failures.append(f'{what}: the window did not appear')
            return False
        Check(what, page.Call(StateScript), {'title': 'Trinärzahlen', 'focus': 'PositionEdit',
                                             **Register().Expected()})
        return True

    def Close(what, action):
        action()
        page.Call(WaitScript, True)
        Check(what, page.Call(EndedScript), Ended)

    def Reset(what, action):
        action()
        register.Reset()
        Check(what, page.Call(StateScript), register.Expected())

    def Run():
        if not Started('start'):
            return
        failures.extend(CheckFit(page, scale))
        walk, afterReset = Steps()
        for step in walk:
            Press(step)
        Check('after the clicks', {'clipped': page.Call(ClippedScript)}, {'clipped': []})
        page.Screenshot(screenshot)
        Reset('Alt+W', lambda: page.Press('w', alt=True))
        Press(afterReset)
        Reset('Wiederholen', lambda: page.Click('RetryBitBtn'))
        Close('Alt+C', lambda: page.Press('c', alt=True))
        page.Call(MarkScript)
        page.Click('Restart')
        for _ in range(200):
            with contextlib.suppress(ScriptError):  # while the page reloads
                if page.Call(NewDocumentScript):
                    break
            time.sleep(0.05)
        if Started('Neu starten'):
            Close('Schließen', lambda: page.Click('CloseBitBtn'))

    try:
        Run()
    except ScriptError as error:
        failures.append(f'after {checked[0]}: {error}')
    return failures


def Report(failures):
    """Prints what differed and their count; the test's exit status."""
    for failure in failures:
        print(failure)
    print(f'{len(failures)} failures')
    return 1 if failures else 0
