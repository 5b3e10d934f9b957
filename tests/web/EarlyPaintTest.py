"""The window before the program runs, in headless Chromium through its
DevTools protocol:

- on a slow line (2 s latency, 50 kB/s each way), the first frame with
  content comes before the .wasm has arrived, and shows the window's frame,
  texts and controls as the program shows them once it runs;
- with the .wasm held back at the network, the page alone draws the window
  pixel for pixel as the program draws it once it has taken the window over,
  at 100 % and scaled to a phone's viewport, the focused field's blinking
  caret aside, with the same accessibility tree (roles, names, states, focus)
  but that the form is busy until the program runs;
- clicks and keys on the window's buttons before the program runs count, in
  their order, once it runs;
- without JavaScript, nothing of the window shows, to the eye or in the
  accessibility tree, and the page says that it needs JavaScript.

Usage: EarlyPaintTest.py SITE"""
import pathlib
import sys
import time

from BrowserProcess import EndBy
from Cdp import Chromium
from SiteServer import SiteServer

SLOW_LATENCY, SLOW_BYTES_PER_S = 2000, 50_000

# The program has run and taken over the window: the page's queue of early
# clicks is gone, and the form's fonts have drawn a frame.
TakenOver = '''(async () => {
    if (EarlyClicks !== null)
        return false;
    await document.fonts.ready;
    await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
    return true;
})()'''

# The page drawn from its own elements, the program held back.
Painted = '''(async () => {
    if (!document.getElementById('DigitButton0'))
        return false;
    await document.fonts.ready;
    await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
    return EarlyClicks !== null;
})()'''

Digits = "[...Array(30).keys()].map(p => document.getElementById('DigitLabel' + p).textContent).join('')"


class Results:
    def __init__(self):
        self.passed = self.failed = 0

    def Check(self, what, actual, expected):
        if actual == expected:
            self.passed += 1
        else:
            self.failed += 1
            print(f'FAIL {what}: {actual!r}, expected {expected!r}', flush=True)


Test = Results()


def AccessibleTree(page):
    """Every node of the page's accessibility tree that is shown: its role, name, value and states."""
    tree = []
    for node in page.Send('Accessibility.getFullAXTree')['nodes']:
        if node.get('ignored'):
            continue
        properties = {item['name']: item['value'].get('value') for item in node.get('properties', [])}
        tree.append((node.get('role', {}).get('value'), node.get('name', {}).get('value'),
                     node.get('value', {}).get('value'), sorted(properties.items(), key=str)))
    return tree


# The box of the focused field, whose caret blinks.
CaretBox = """(element => element.localName === 'input'
    ? (box => [box.left, box.top, box.right, box.bottom])(element.getBoundingClientRect()) : [0, 0, 0, 0])
    (document.activeElement)"""


def Differing(page, before, after):
    """How many pixels differ, but for the focused field's caret."""
    left, top, right, bottom = page.Evaluate(CaretBox)
    return sum(before.Pixel(x, y) != after.Pixel(x, y) for y in range(after.height) for x in range(after.width)
               if not (left <= x < right and top <= y < bottom))


def Busy(properties):
    return sorted(properties + [('busy', True)], key=str)


class HeldProgram:
    """The page with its .wasm held at the network until released."""

    def __init__(self, page, url):
        self.page = page
        page.Send('Network.clearBrowserCache')
        page.Send('Storage.clearDataForOrigin', origin=url.rstrip('/'), storageTypes='all')
        page.Send('Fetch.enable', patterns=[{'urlPattern': '*.wasm'}])
        since = len(page.events)
        page.Send('Page.navigate', url=url)
        self.request = page.WaitFor('Fetch.requestPaused', since=since)['requestId']
        page.Until(Painted)

    def Release(self):
        self.page.Send('Fetch.continueRequest', requestId=self.request)
        self.page.Send('Fetch.disable')
        self.page.Until(TakenOver)


def CheckTakeover(page, url):
    """Each viewport's screen and accessibility tree before the program runs and after it has taken over."""
    for width, height in ((1400, 800), (390, 844)):
        page.Send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1,
                  mobile=False)
        held = HeldProgram(page, url)
        before, tree = page.Screenshot(), AccessibleTree(page)
        pathlib.Path(f'EarlyPaint-{width}x{height}.png').write_bytes(before.png)
        held.Release()
        after = page.Screenshot()
        Test.Check(f'{width} x {height}: pixels that change as the program takes over', Differing(page, before, after),
                   0)
        Test.Check(f'{width} x {height}: accessibility tree as the program takes over, the form busy before',
                   tree, [(role, name, value, Busy(properties) if role == 'main' else properties)
                          for role, name, value, properties in AccessibleTree(page)])
    page.Send('Emulation.clearDeviceMetricsOverride')


# Input before the program runs: (what, how, the control), then the digits.
EarlyInput = [('click', 'DigitButton1'), ('click', 'DigitButton0'), ('key', ' '), ('click', 'DigitButton29')]
EarlyDigits = '21' + '0' * 27 + '1'  # position 0 first


def CheckEarlyInput(page, url):
    held = HeldProgram(page, url)
    for how, what in EarlyInput:
        if how == 'click':
            x, y = page.Evaluate(f'(box => [box.x + box.width / 2, box.y + box.height / 2])'
                                 f'(document.getElementById("{what}").getBoundingClientRect())')
            page.Click(x, y)
        else:
            page.Press(what)
    time.sleep(0.2)
    Test.Check('digits before the program runs', page.Evaluate(Digits), '0' * 30)
    held.Release()
    Test.Check('digits once it runs', page.Evaluate(Digits), EarlyDigits)
    Test.Check('focus once it runs', page.Evaluate('document.activeElement.id'), 'DigitButton29')


def CheckSlowLine(page, url):
    """The first contentful frame on a slow line, the frame once the faces have arrived, and where the .wasm is
    then."""
    page.Send('Network.clearBrowserCache')
    page.Send('Storage.clearDataForOrigin', origin=url.rstrip('/'), storageTypes='all')
    page.Send('Network.emulateNetworkConditions', offline=False, latency=SLOW_LATENCY,
              downloadThroughput=SLOW_BYTES_PER_S, uploadThroughput=SLOW_BYTES_PER_S)
    since = len(page.events)
    loader = page.Send('Page.navigate', url=url)['loaderId']
    page.WaitFor('Page.lifecycleEvent', lambda event: event['loaderId'] == loader and
                 event['name'] == 'firstContentfulPaint', timeout=30, since=since)
    shown = []
    for when, script in (('the first contentful frame', 'true'), ('the faces drawn', Painted)):
        page.Until(script, 30)
        state = page.Evaluate(f'({{digits: {Digits}, buttons: document.querySelectorAll("#Form1 button").length, '
                              'program: EarlyClicks === null})')
        shown.append(page.Screenshot())
        wasm = [event['requestId'] for event in page.Events('Network.requestWillBeSent', since)
                if event['request']['url'].endswith('.wasm')]
        arrived = [event for event in page.Events('Network.loadingFinished', since) if event['requestId'] in wasm]
        Test.Check(f'slow line, {when}: the window, the program not yet arrived',
                   (state, len(wasm), len(arrived)), ({'digits': '0' * 30, 'buttons': 32, 'program': False}, 1, 0))
    pathlib.Path('EarlyPaint-slow.png').write_bytes(shown[-1].png)
    page.Until(TakenOver, 60)
    page.Send('Network.emulateNetworkConditions', offline=False, latency=0, downloadThroughput=-1,
              uploadThroughput=-1)
    final = page.Screenshot()
    Test.Check('slow line: pixels that change from the faces drawn to the running program',
               Differing(page, shown[-1], final), 0)


def CheckWithoutScripts(page, url):
    """Without JavaScript the page says what it needs, and shows nothing of the window, to the eye nor in its
    accessibility tree."""
    page.Send('Emulation.setScriptExecutionDisabled', value=True)
    since = len(page.events)
    page.Send('Page.navigate', url=url)
    page.WaitFor('Page.loadEventFired', since=since)
    time.sleep(0.3)
    shot = page.Screenshot()
    page.Send('Emulation.setScriptExecutionDisabled', value=False)
    tree = AccessibleTree(page)
    Test.Check('without scripts: window controls in the accessibility tree',
               [node for node in tree if node[0] in ('button', 'textbox', 'main', 'heading', 'status')], [])
    Test.Check('without scripts: the page says what it needs',
               any(name and 'braucht JavaScript' in name for _, name, _, _ in tree), True)
    background = shot.Pixel(0, 0)
    Test.Check('without scripts: the window drawn',
               any(shot.Pixel(x, y) != background for y in range(100, shot.height, 4) for x in range(0, shot.width, 4)),
               False)


def main(site):
    EndBy(110)
    with Chromium() as browser, SiteServer(pathlib.Path(site)) as server:
        page = browser.Page()
        for domain in ('Page', 'Network', 'Accessibility'):
            page.Send(f'{domain}.enable')
        page.Send('Page.setLifecycleEventsEnabled', enabled=True)
        for check in (CheckTakeover, CheckEarlyInput, CheckSlowLine, CheckWithoutScripts):
            check(page, server.url)
    print(f'{Test.passed} passed, {Test.failed} failed')
    return 1 if Test.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
