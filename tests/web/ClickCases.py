"""What the Firefox and WebKit tests do to the page, as a user does, and what
it must show after each step: the start, the digit clicks and keys, the
resets, the close and the restart; the scripts that read the page back."""
import contextlib
import math
import pathlib
import tempfile
import time

from Cdp import Image

Grey, Aqua, Lime = 'rgb(128, 128, 128)', 'rgb(0, 255, 255)', 'rgb(0, 255, 0)'
Colours = (Grey, Aqua, Lime)

InitialPanels = ['Aktuelle Trinärwert Position ', '0', 'Aktueller Trinärwert als Dezimal-Angabe', '',
                 'Gesamtwert der Trinärzahl im Dezimalformat', '', '', '']

# How the digit button is pressed, its position, the digit it then shows,
# PositionEdit, CurrentLabel, ValueEdit, TotalLabel. 'Space' and 'Enter' go
# to the focused button. The last step leaves the window as in the README's
# screenshot.
Steps = [
    ('click', 5, 1, '243', '243', '243', '243'),
    ('click', 5, 2, '486', '486', '486', '486'),
    ('click', 5, 0, '0', '0', '0', '0'),
    ('click', 0, 1, '1', '1', '1', '1'),
    ('click', 0, 2, '2', '2', '2', '2'),
    ('click', 7, 1, '2187', '2 Tausend 187', '2189', '2 Tausend 189'),
    ('click', 7, 2, '4374', '4 Tausend 374', '4376', '4 Tausend 376'),
    ('click', 7, 0, '0', '0', '2', '2'),
    ('click', 5, 1, '243', '243', '245', '245'),
    ('Space', 9, 1, '19683', '19 Tausend 683', '19928', '19 Tausend 928'),
    ('Enter', 9, 2, '39366', '39 Tausend 366', '39611', '39 Tausend 611'),
    ('click', 28, 1, '22876792454961', '22 Billionen 876 Milliarden 792 Millionen 454 Tausend 961',
     '22876792494572', '22 Billionen 876 Milliarden 792 Millionen 494 Tausend 572'),
]
# After the reset position 9 starts again from 0.
StepAfterReset = ('click', 9, 1, '19683', '19 Tausend 683', '19683', '19 Tausend 683')


class Register:
    """The state the page must show: the digits set so far and the texts of
    the last step."""

    def __init__(self):
        self.Digits = [0] * 30
        self.Texts = ['0'] * 4
        self.Panels = list(InitialPanels)

    def Step(self, step):
        _, position, digit, *texts = step
        self.Digits[position] = digit
        self.Texts = texts
        self.Panels[1], self.Panels[3], self.Panels[5] = str(position), texts[0], texts[2]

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
                           : document.getElementById('Form1')?.hidden === false;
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

# The centre of an element in the viewport, as the pointer goes there.
CentreScript = '''(id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return JSON.stringify([Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)]);
}'''

# The viewport, the form's scale, and which of the form, the digit columns
# and the bitmap buttons do not lie wholly inside the viewport.
FitScript = '''() => {
    const { clientWidth: width, clientHeight: height } = document.documentElement;
    const ids = ['Form1', 'CloseBitBtn', 'RetryBitBtn'].concat([...Array(30).keys()].flatMap(
        p => ['DigitLabel', 'DigitShape', 'DigitButton', 'BaseText'].map(kind => kind + p)));
    const outside = ids.filter(id => {
        const box = document.getElementById(id).getBoundingClientRect();
        return box.width === 0 || box.left < 0 || box.top < 0 || box.right > width || box.bottom > height;
    });
    const form = document.getElementById('Form1');
    const scale = form.getBoundingClientRect().width / form.offsetWidth;
    return JSON.stringify({ viewport: [width, height], scale, outside });
}'''

# The controls whose text the browser draws wider than the control shows.
ClippedScript = '''() => JSON.stringify([...document.querySelectorAll('.StatusPanel, .Button, .BitBtn, .Edit')]
    .filter(element => element.scrollWidth > element.clientWidth)
    .map(element => element.id || 'status panel ' + [...element.parentNode.children].indexOf(element)))'''

Ended = {'form': False, 'ended': True, 'text': 'Trinärzahlen ist beendet.', 'focus': 'Restart'}


# Each digit button's box in the viewport.
ButtonBoxesScript = '''() => JSON.stringify([...Array(30).keys()].map(p => {
    const box = document.getElementById('DigitButton' + p).getBoundingClientRect();
    return [box.left, box.top, box.right, box.bottom];
}))'''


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
    with tempfile.TemporaryDirectory() as scratch:
        path = pathlib.Path(scratch) / 'bevels.png'
        page.Screenshot(path)
        shot = Image(path.read_bytes())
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
        how, position = step[:2]
        if how == 'click':
            page.Click(f'DigitButton{position}')
        else:
            page.Call(FocusScript, f'DigitButton{position}')
            page.Press(how)
        register.Step(step)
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
        for step in Steps:
            Press(step)
        Check('after the clicks', {'clipped': page.Call(ClippedScript)}, {'clipped': []})
        page.Screenshot(screenshot)
        Reset('Alt+W', lambda: page.Press('w', alt=True))
        Press(StepAfterReset)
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
