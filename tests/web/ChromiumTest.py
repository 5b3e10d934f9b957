"""The site in headless Chromium, driven through its DevTools protocol as a
user drives it: mouse clicks and key presses as input events, the indicators'
colours read from screenshots, the names read from the accessibility tree.
Checks the layout, the clicks and the reset, the keyboard, the accessibility
tree, the fit to small viewports, the close and the restart, and the start
without a network; and over the whole run, that the page logged no error and
asked no other origin for anything. Prints each failed check, and at the end
'N passed, N failed'.

Usage: ChromiumTest.py <site folder>"""
import json
import os
import sys
import traceback
from urllib.parse import urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases'))

from Cases import ClickSequences, InitialStatusPanels, ResetClick as Reset  # noqa: E402
from Cdp import CdpError, Chromium  # noqa: E402
from SiteServer import SiteServer  # noqa: E402

Positions = range(30)
Grey, Aqua, Lime = (128, 128, 128), (0, 255, 255), (0, 255, 0)
DigitColours = (Grey, Aqua, Lime)

# Name, parent, left, top, and the size where it is fixed (self-sized texts: None).
Designed = [
    ('Panel1', 'Form1', 0, 0, (1305, 465)),
    ('StatusBar1', 'Panel1', 1, 444, (1303, 20)),
    ('GroupBox1', 'Panel1', 24, 40, (1257, 289)),
    ('CurrentLabel', 'GroupBox1', 488, 168, None),
    ('TotalLabel', 'GroupBox1', 224, 200, None),
    ('PositionEdit', 'GroupBox1', 1032, 232, (201, 30)),
    ('StaticText4', 'GroupBox1', 824, 240, None),
    ('StaticText5', 'GroupBox1', 24, 240, None),
    ('ValueEdit', 'GroupBox1', 248, 232, (321, 30)),
    ('StaticText7', 'GroupBox1', 352, 168, None),
    ('StaticText8', 'GroupBox1', 80, 200, None),
    ('GroupBox2', 'Panel1', 912, 344, (369, 89)),
    ('CloseBitBtn', 'GroupBox2', 192, 24, (161, 25)),
    ('RetryBitBtn', 'GroupBox2', 16, 24, (161, 25)),
    ('GroupBox3', 'Panel1', 24, 344, (369, 89)),
    ('Shape1', 'GroupBox3', 208, 32, (65, 17)),
    ('Shape2', 'GroupBox3', 112, 32, (65, 17)),
    ('Shape3', 'GroupBox3', 24, 32, (65, 17)),
    ('StaticText1', 'GroupBox3', 56, 56, None),
    ('StaticText2', 'GroupBox3', 144, 56, None),
    ('StaticText3', 'GroupBox3', 240, 56, None),
    ('StaticText6', 'Panel1', 24, 8, None),
    ('StaticText9', 'Panel1', 464, 16, None),
    ('StaticText10', 'Panel1', 840, 16, None),
    ('StaticText11', 'Panel1', 552, 16, None),
    ('StaticText12', 'Panel1', 960, 16, None),
] + [row for p in Positions for row in [
    (f'DigitLabel{p}', 'GroupBox1', 1210 - 40 * p, 20, None),
    (f'DigitShape{p}', 'GroupBox1', 1200 - 40 * p, 60, (30, 15)),
    (f'DigitButton{p}', 'GroupBox1', 1200 - 40 * p, 90, (30, 30)),
    (f'BaseText{p}', 'GroupBox1', 1193 - 40 * p, 125, None),
]]

# A text, and the control that it must end before: to its right, or below it.
RightNeighbours = [('StaticText6', 'StaticText9'), ('StaticText9', 'StaticText11'), ('StaticText11', 'StaticText10'),
                   ('StaticText10', 'StaticText12'), ('StaticText7', 'CurrentLabel'), ('StaticText8', 'TotalLabel'),
                   ('StaticText5', 'ValueEdit'), ('StaticText4', 'PositionEdit')] + \
                  [(f'BaseText{p}', f'BaseText{p - 1}') for p in Positions if p > 0] + \
                  [(f'DigitLabel{p}', f'DigitLabel{p - 1}') for p in Positions if p > 0]
LowerNeighbours = [('CurrentLabel', 'TotalLabel'), ('TotalLabel', 'ValueEdit')] + \
                  [(f'DigitLabel{p}', f'DigitShape{p}') for p in Positions] + \
                  [(f'Shape{shape}', f'StaticText{digit}') for digit, shape in ((1, 3), (2, 2), (3, 1))]

PanelLefts = [0, 160, 210, 430, 550, 800, 930, 980]  # the designed widths added up; the last to the bar's end

# The viewport, and the form's scale in it: 1 where the window fits, else as large as fits whole.
FitCases = [((1400, 700), 1), ((1305, 465), 1), ((1024, 768), 1024 / 1305), ((800, 600), 800 / 1305),
            ((1280, 400), 400 / 465), ((400, 300), 400 / 1305), ((640, 150), 150 / 465)]

TabCycle = ['PositionEdit', 'ValueEdit'] + [f'DigitButton{p}' for p in Positions] + ['CloseBitBtn', 'RetryBitBtn']


class Results:
    def __init__(self):
        self.passed = self.failed = 0

    def Check(self, what, actual, expected):
        """Passes when actual equals expected; else says what differs."""
        return self.Verify(what, actual == expected, f'{actual!r}, expected {expected!r}')

    def Verify(self, what, good, detail=''):
        """Passes when good; else prints the failure with its detail."""
        if good:
            self.passed += 1
        else:
            self.failed += 1
            print(f'FAIL {what}: {detail}', flush=True)
        return good


Test = Results()

# Every element of the form with its box from its parent's outer corner,
# its text's box, and whether its content overflows it.
PlacesScript = '''(() => {
    const places = {};
    for (const element of [document.getElementById('Form1'), ...document.querySelectorAll('#Form1 [id]')]) {
        const box = element.getBoundingClientRect(), parent = element.parentElement.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(element);
        const text = range.getBoundingClientRect();
        places[element.id] = {
            parent: element.parentElement.id, left: box.left - parent.left, top: box.top - parent.top,
            width: box.width, height: box.height, right: box.right - parent.left, bottom: box.bottom - parent.top,
            parentWidth: parent.width, parentHeight: parent.height,
            text: [text.left - box.left, text.top - box.top, text.right - box.left, text.bottom - box.top],
            overflows: element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight,
        };
    }
    return places;
})()'''

StateScript = '''(() => {
    const element = id => document.getElementById(id);
    return {
        PositionEdit: element('PositionEdit').value, CurrentLabel: element('CurrentLabel').textContent,
        ValueEdit: element('ValueEdit').value, TotalLabel: element('TotalLabel').textContent,
        panels: [...element('StatusBar1').children].map(panel => panel.textContent),
        digits: [...Array(30).keys()].map(p => element('DigitLabel' + p).textContent),
    };
})()'''

CentresScript = '''(() => Object.fromEntries([...document.querySelectorAll('#Form1 [id], #Restart')].map(element => {
    const box = element.getBoundingClientRect();
    return [element.id, [box.left + box.width / 2, box.top + box.height / 2]];
})))()'''

# Ready once the form is shown, the program running it (no longer busy), with
# its fonts and has painted.
ReadyScript = '''(async () => {
    const form = document.getElementById('Form1');
    if (!form || form.hidden || form.hasAttribute('aria-busy') || !document.getElementById('DigitButton29'))
        return false;
    await document.fonts.ready;
    await new Promise(requestAnimationFrame);
    return true;
})()'''


def SetViewport(page, width, height):
    """Resizes the viewport and waits for two frames, past the resize event."""
    page.Send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1, mobile=False)
    page.Until(f'innerWidth === {width} && innerHeight === {height}')
    page.Evaluate('new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))')


def WaitReady(page, timeout=15):
    page.Until(ReadyScript, timeout)


def Open(page, url):
    page.Send('Page.navigate', url=url)
    WaitReady(page)


def Centres(page):
    return page.Evaluate(CentresScript)


def ClickControl(page, name, centres=None):
    page.Click(*(centres or Centres(page))[name])


def ClickAll(page, clicks):
    centres = Centres(page)
    for click in clicks:
        ClickControl(page, 'RetryBitBtn' if click == Reset else f'DigitButton{click}', centres)


def IndicatorColours(page, ratio=1):
    """Each indicator's colour at its centre, from a screenshot of the row at the device's pixel ratio."""
    boxes = page.Evaluate('''[...Array(30).keys()].map(p => {
        const box = document.getElementById('DigitShape' + p).getBoundingClientRect();
        return [box.left, box.top, box.width, box.height]; })''')
    left, top = min(box[0] for box in boxes), min(box[1] for box in boxes)
    right, bottom = max(box[0] + box[2] for box in boxes), max(box[1] + box[3] for box in boxes)
    shot = page.Screenshot(clip=dict(x=left, y=top, width=right - left, height=bottom - top, scale=1))
    return [shot.Pixel((x - left + width / 2) * ratio, (y - top + height / 2) * ratio) for x, y, width, height in boxes]


def ColourName(rgb):
    return {Grey: 'grey', Aqua: 'aqua', Lime: 'lime'}.get(rgb, f'rgb{rgb}')


def ExpectWindow(page, what, digits, position, current, value, total, panels, ratio=1):
    """The texts, status panels, digit labels and indicator colours the window must show."""
    state = page.Evaluate(StateScript)
    for name, expected in (('PositionEdit', position), ('CurrentLabel', current), ('ValueEdit', value),
                           ('TotalLabel', total)):
        Test.Check(f'{what}: {name}', state[name], expected)
    Test.Check(f'{what}: status panels 1, 3, 5', tuple(state['panels'][i] for i in (1, 3, 5)), panels)
    ExpectRow(f'{what}: digit labels', state['digits'], [str(digits.get(p, 0)) for p in Positions])
    ExpectRow(f'{what}: indicator colours', [ColourName(rgb) for rgb in IndicatorColours(page, ratio)],
              [ColourName(DigitColours[digits.get(p, 0)]) for p in Positions])


def ExpectRow(what, shown, expected):
    """One value a position; says the positions that differ."""
    Test.Verify(what, shown == expected, ', '.join(f'position {p}: {a!r}, expected {b!r}'
                                                   for p, (a, b) in enumerate(zip(shown, expected)) if a != b))


def CheckStart(page):
    Test.Check('title', page.Evaluate('document.title'), 'Trinärzahlen')
    Test.Check('focus at start', page.Evaluate('document.activeElement.id'), 'PositionEdit')
    faces = page.Evaluate('[...document.fonts].map(face => `${face.family} ${face.style}: ${face.status}`)')
    Test.Verify('the served faces are loaded', faces and all(face.endswith(': loaded') for face in faces), str(faces))
    Test.Check('status panels at start', page.Evaluate(StateScript)['panels'], InitialStatusPanels())
    ExpectWindow(page, 'start', {}, '0', '0', '0', '0', ('0', '', ''))
    captions = page.Evaluate('''[...Array(30).keys()].map(p => [document.getElementById('DigitButton' + p).textContent,
                                 document.getElementById('BaseText' + p).textContent])''')
    Test.Check('digit buttons and base texts', captions, [[str(p), '3'] for p in Positions])
    legend = {}
    for shape in ('Shape1', 'Shape2', 'Shape3'):
        box = page.Evaluate(f"(b => [b.left, b.top, b.width, b.height])({shape}.getBoundingClientRect())")
        shot = page.Screenshot(clip=dict(x=box[0], y=box[1], width=box[2], height=box[3], scale=1))
        legend[shape] = ColourName(shot.Pixel(box[2] / 2, box[3] / 2))
    Test.Check('legend colours', legend, {'Shape1': 'grey', 'Shape2': 'aqua', 'Shape3': 'lime'})
    texts = page.Evaluate('[StaticText1, StaticText2, StaticText3].map(text => text.textContent)')
    Test.Check('legend digits', texts, ['2', '1', '0'])


def Near(a, b):
    return abs(a - b) < 0.01


def CheckPlaces(page, when):
    """Every control at its designed place and size; every text wholly shown
    inside its control and parent, and clear of its neighbours."""
    places = page.Evaluate(PlacesScript)
    for name, parent, left, top, size in Designed:
        place = places.get(name)
        if not Test.Verify(f'{when}: {name} exists', place is not None, 'not in the page'):
            continue
        Test.Check(f'{when}: {name} parent', place['parent'], parent)
        shown = (place['left'], place['top']) + ((place['width'], place['height']) if size else ())
        Test.Verify(f'{when}: {name} place', all(map(Near, shown, (left, top) + (size or ()))),
                    f'{shown}, designed {(left, top) + (size or ())}')
        if size is None:
            text = place['text']
            Test.Verify(f'{when}: {name} shows its whole text',
                        text[0] >= -0.01 and text[1] >= -0.01 and text[2] <= place['width'] + 0.01 and
                        text[3] <= place['height'] + 0.01 and place['right'] <= place['parentWidth'] - 2 and
                        place['bottom'] <= place['parentHeight'] - 2, f'text box {text} in {place}')
    for name, place in places.items():
        if name.startswith(('DigitButton', 'CloseBitBtn', 'RetryBitBtn', 'PositionEdit', 'ValueEdit')):
            Test.Verify(f'{when}: {name} shows its whole content', not place['overflows'], str(place))
    panels = page.Evaluate('[...StatusBar1.children].map(panel => [panel.offsetLeft,'
                           ' panel.offsetLeft + panel.offsetWidth, panel.scrollWidth > panel.clientWidth])')
    for index, (left, place) in enumerate(zip(PanelLefts, panels)):
        Test.Check(f'{when}: status panel {index} left', place[0], left)
        Test.Verify(f'{when}: status panel {index} shows its whole text', not place[2])
    Test.Check(f'{when}: status panel 7 reaches the bar\'s end', place[1], 1303)
    for first, second in RightNeighbours:
        a, b = places[first], places[second]
        Test.Verify(f'{when}: {first} ends before {second}', a['left'] + a['text'][2] <= b['left'],
                    f'{a["left"] + a["text"][2]} > {b["left"]}')
    for first, second in LowerNeighbours:
        a, b = places[first], places[second]
        Test.Verify(f'{when}: {first} ends above {second}', a['bottom'] <= b['top'], f'{a["bottom"]} > {b["top"]}')


def CheckLayout(page, shot_path):
    CheckPlaces(page, 'layout at start')
    ClickAll(page, [Reset, 29, 28])  # the longest total and its scale words
    CheckPlaces(page, 'layout with the longest texts')
    ClickAll(page, [Reset])
    CheckPlaces(page, 'layout after the reset')
    with open(shot_path, 'wb') as shot:
        ClickAll(page, [0, 0, 5, 9, 9, 28])
        form = page.Evaluate("(b => ({x: b.left, y: b.top}))(document.getElementById('Form1').getBoundingClientRect())")
        shot.write(page.Screenshot(clip=dict(form, width=1305, height=465, scale=1)).png)
    ClickAll(page, [Reset])


def CheckClicks(page):
    for case in ClickSequences():
        ClickAll(page, [Reset] + case.Clicks)
        ExpectWindow(page, case.Name, *case[2:])


def Type(page, text):
    for key in text:
        page.Press(key)


def CheckTypedText(page):
    """Text typed into ValueEdit stays until the next click or reset and changes nothing else."""
    for ending, clicks, expected in (
            ('a click', [2], ({1: 1, 2: 1}, '9', '9', '12', '12', ('2', '9', '12'))),
            ('the reset', [Reset], ({}, '0', '0', '0', '0', ('1', '3', '3')))):
        ClickAll(page, [Reset, 1])
        ClickControl(page, 'ValueEdit')
        page.Press('End')
        page.Press('Backspace')
        Type(page, '4711')
        ExpectWindow(page, 'typed into ValueEdit', {1: 1}, '3', '3', '4711', '3', ('1', '3', '3'))
        ClickAll(page, clicks)
        ExpectWindow(page, f'typed into ValueEdit, then {ending}', *expected)


def Focused(page):
    return page.Evaluate('document.activeElement.id')


def CheckKeyboard(page):
    ClickAll(page, [Reset])
    ClickControl(page, 'PositionEdit')
    forwards = []
    for _ in TabCycle:
        page.Press('Tab')
        forwards.append(Focused(page))
    Test.Check('Tab cycle', forwards, TabCycle[1:] + TabCycle[:1])
    backwards = []
    for _ in TabCycle:
        page.Chord('Shift', 'Tab')
        backwards.append(Focused(page))
    Test.Check('Shift+Tab cycle', backwards, TabCycle[::-1])

    page.Press('Tab')
    page.Press('Tab')  # to DigitButton0
    page.Press(' ')
    ExpectWindow(page, 'Space on button 0', {0: 1}, '1', '1', '1', '1', ('0', '1', '1'))
    page.Press('Enter')
    ExpectWindow(page, 'Enter on button 0', {0: 2}, '2', '2', '2', '2', ('0', '2', '2'))
    page.Chord('Alt', 'w')
    ExpectWindow(page, 'Alt+W', {}, '0', '0', '0', '0', ('0', '2', '2'))
    Test.Check('focus after Alt+W', Focused(page), 'DigitButton0')
    for _ in range(len(TabCycle) - 3):
        page.Press('Tab')  # to RetryBitBtn
    Test.Check('Tab to the reset button', Focused(page), 'RetryBitBtn')
    ClickAll(page, [3])
    for _ in range(6):
        page.Chord('Shift', 'Tab')  # from DigitButton3 back to RetryBitBtn past PositionEdit
    Test.Check('Shift+Tab to the reset button', Focused(page), 'RetryBitBtn')
    page.Press(' ')
    ExpectWindow(page, 'Space on the reset button', {}, '0', '0', '0', '0', ('3', '27', '27'))


def AxNodes(page):
    """The accessibility tree's nodes, and the id of each element by its DOM node."""
    ids = {}

    def Walk(node):
        attributes = node.get('attributes', [])
        for name, value in zip(attributes[::2], attributes[1::2]):
            if name == 'id':
                ids[node['backendNodeId']] = value
        for child in node.get('children', []):
            Walk(child)

    Walk(page.Send('DOM.getDocument', depth=-1)['root'])
    return page.Send('Accessibility.getFullAXTree')['nodes'], ids


def AxTree(page):
    """The accessibility tree's nodes by the id of their element."""
    nodes, ids = AxNodes(page)
    byId = {ids[node['backendDOMNodeId']]: node for node in nodes
            if not node.get('ignored') and node.get('backendDOMNodeId') in ids}
    return byId, nodes


def Said(node):
    """Role, name and the properties a screen reader reads of a node."""
    properties = {item['name']: item['value'].get('value') for item in node.get('properties', [])}
    return (node['role']['value'], node.get('name', {}).get('value'),
            {key: properties[key] for key in ('keyshortcuts', 'live') if key in properties})


def CheckAccessibility(page):
    ClickAll(page, [Reset])
    tree, nodes = AxTree(page)
    roots = [node for node in nodes if node['role']['value'] == 'RootWebArea']
    Test.Check('document name', roots and roots[0].get('name', {}).get('value'), 'Trinärzahlen')
    expected = {
        'PositionEdit': ('textbox', 'Aktueller Trinärwert dezimal konvertiert', {}),
        'ValueEdit': ('textbox', 'Gesamtwert Trinärzahl dezimal konvertiert', {}),
        'GroupBox1': ('group', 'Trinäre Darstellung', {}),
        'GroupBox2': ('group', 'Ablaufsteuerung', {}),
        'GroupBox3': ('group', 'Stellenpositionswerte', {}),
        'RetryBitBtn': ('button', 'Wiederholen', {'keyshortcuts': 'Alt+W'}),
        'CloseBitBtn': ('button', 'Schließen', {'keyshortcuts': 'Alt+C'}),
        'Shape1': ('image', 'Grau: Ziffer 0', {}),
        'Shape2': ('image', 'Türkis: Ziffer 1', {}),
        'Shape3': ('image', 'Hellgrün: Ziffer 2', {}),
    }
    expected.update({f'DigitShape{p}': ('image', f'Stelle {p}: 0', {}) for p in Positions})
    for name, said in expected.items():
        Test.Check(f'accessible {name}', name in tree and Said(tree[name]), said)
    description = tree.get('GroupBox1', {}).get('description', {}).get('value')
    Test.Check('GroupBox1 description', description, '30 Trinärstellen, Stelle 0 rechts, Stelle 29 links')

    def Names(kind):
        tree, _ = AxTree(page)
        return [tree[f'{kind}{p}'].get('name', {}).get('value') if f'{kind}{p}' in tree else None for p in Positions]

    def ButtonNames():
        return Names('DigitButton')

    digits = [0] * 30
    Test.Check('digit buttons\' names at start', ButtonNames(), [f'Stelle {p}, Ziffer 0' for p in Positions])
    # The status bar is named by its panels, which follow each click.
    for position, place, total in ((7, 2187, 2187), (7, 4374, 4374), (0, 1, 4375)):
        ClickAll(page, [position])
        digits[position] += 1
        tree, _ = AxTree(page)
        Test.Check(f'accessible StatusBar1 after a click on {position}', 'StatusBar1' in tree and Said(tree['StatusBar1']),
                   ('status', f'Aktuelle Trinärwert Position {position} Aktueller Trinärwert als Dezimal-Angabe {place} '
                    f'Gesamtwert der Trinärzahl im Dezimalformat {total}', {}))
        Test.Check(f'digit buttons\' names after a click on {position}', ButtonNames(),
                   [f'Stelle {p}, Ziffer {digits[p]}' for p in Positions])
        Test.Check(f'indicators\' names after a click on {position}', Names('DigitShape'),
                   [f'Stelle {p}: {digits[p]}' for p in Positions])
    tree, _ = AxTree(page)
    values = [tree[name].get('value', {}).get('value') for name in ('PositionEdit', 'ValueEdit')]
    Test.Check('edit values read', values, ['1', '4375'])
    ClickAll(page, [Reset])
    Test.Check('digit buttons\' names after the reset', ButtonNames(), [f'Stelle {p}, Ziffer 0' for p in Positions])


FitScript = '''(() => {
    scrollTo(0, 0);
    const box = id => document.getElementById(id).getBoundingClientRect();
    const form = box('Form1');
    const ids = [...Array(30).keys()].flatMap(p => ['DigitShape' + p, 'DigitButton' + p])
        .concat(['CloseBitBtn', 'RetryBitBtn']);
    return {left: form.left, top: form.top, scale: form.width / 1305, heightScale: form.height / 465,
            outside: ids.filter(id => { const b = box(id);
                return b.left < 0 || b.top < 0 || b.right > innerWidth || b.bottom > innerHeight; })};
})()'''


# What the page's live region holds, and which elements changed since the
# observer below was last emptied.
AnnouncedScript = "document.getElementById('Announcer').textContent"
WatchScript = """window.Changed = new Set();
new MutationObserver(records => records.forEach(record => {
    const element = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
    window.Changed.add(element.closest('[id]').id);
})).observe(document.getElementById('Screen'), {subtree: true, childList: true, attributes: true, characterData: true});"""
ChangedScript = "(() => { const changed = [...window.Changed].sort(); window.Changed.clear(); return changed; })()"


def CheckAnnouncements(page):
    """Each message said once through the live region, as a text other than
    the one before, which is gone once it has been said; a reset touches
    only the controls whose text, name or colour it changes."""
    ClickAll(page, [Reset])
    page.Until(f'{AnnouncedScript} === ""', 5)
    page.Evaluate(f"document.getElementById('DigitButton7').focus(); {WatchScript}")
    changedByFirstReset = sorted(['Announcer', 'CurrentLabel', 'TotalLabel'] + [
        f'Digit{kind}{p}' for kind in ('Button', 'Label', 'Shape') for p in (5, 7)])
    cases = [
        ('Space on the focused button 7', lambda: page.Press(' '), 'Stelle 7, Ziffer 1', None),
        ('Enter on it', lambda: page.Press('Enter'), 'Stelle 7, Ziffer 2', None),
        ('a click on button 5', lambda: ClickAll(page, [5]), 'Stelle 5, Ziffer 1', None),
        ('Alt+W', lambda: page.Chord('Alt', 'w'), 'Alle Stellen sind 0', changedByFirstReset),
        ('Alt+W again', lambda: page.Chord('Alt', 'w'), 'Alle Stellen sind 0', ['Announcer']),
    ]
    for what, action, said, changed in cases:
        before = page.Evaluate(AnnouncedScript)
        page.Evaluate(ChangedScript)
        action()
        try:
            now = page.Until(f'{AnnouncedScript} !== {json.dumps(before)} && {AnnouncedScript}', 2)
        except CdpError:
            now = before
        Test.Check(f'{what}: announced', now.strip(), said)
        if changed:
            Test.Check(f'{what}: elements changed', page.Evaluate(ChangedScript), changed)
    try:
        left = page.Until(f'{AnnouncedScript} === "" || null', 5) and ''
    except CdpError:
        left = page.Evaluate(AnnouncedScript)
    Test.Check('no message left once said', left, '')


def CheckFit(page, url):
    """Each viewport as the page meets it: loaded in it, and resized to it from a large one."""
    for (width, height), scale in FitCases:
        for how in ('loaded', 'resized'):
            SetViewport(page, width, height) if how == 'loaded' else SetViewport(page, 1400, 700)
            Open(page, url)
            if how == 'resized':
                SetViewport(page, width, height)
            fit = page.Evaluate(FitScript)
            what = f'{width} x {height}, {how}'
            Test.Verify(f'{what}: scale', abs(fit['scale'] - scale) < 0.001 and abs(fit['heightScale'] - scale) < 0.001,
                        f'{fit["scale"]:.4f}, expected {scale:.4f}')
            Test.Check(f'{what}: positions and buttons outside the viewport', fit['outside'], [])
            # Centred on whole pixels: half a pixel's leftover goes to the right and bottom.
            Test.Verify(f'{what}: form centred on whole pixels',
                        fit['left'] == int((width - 1305 * scale) / 2) and
                        fit['top'] == int((height - 465 * scale) / 2), f'at {fit["left"]}, {fit["top"]}')
            if not fit['outside']:
                ClickAll(page, [Reset, 29, 0, 0])
                ExpectWindow(page, f'{what}: clicks', {29: 1, 0: 2}, '2', '2', '68630377364885',
                             '68 Billionen 630 Milliarden 377 Millionen 364 Tausend 885', ('0', '2', '68630377364885'))
    SetViewport(page, 1400, 700)
    Open(page, url)


def CheckTabletAndInstall(page, url):
    """A tablet's touch: each tap of a double tap is a click, not a zoom; the site is installable."""
    page.Send('Emulation.setDeviceMetricsOverride', width=1024, height=768, deviceScaleFactor=1, mobile=True)
    page.Send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    Open(page, url)
    ClickAll(page, [Reset])
    x, y = Centres(page)['DigitButton6']
    for _ in range(2):
        for kind in ('touchStart', 'touchEnd'):
            page.Send('Input.dispatchTouchEvent', type=kind, touchPoints=[{'x': x, 'y': y}] if kind == 'touchStart' else [])
    page.Until("document.getElementById('DigitLabel6').textContent === '2'", 5)
    ExpectWindow(page, 'double tap on 6', {6: 2}, '1458', '1 Tausend 458', '1458', '1 Tausend 458', ('6', '1458', '1458'))
    Test.Check('no zoom after a double tap', page.Evaluate('visualViewport.scale'), 1)
    page.Send('Emulation.setTouchEmulationEnabled', enabled=False)
    page.Send('Emulation.clearDeviceMetricsOverride')
    SetViewport(page, 1400, 700)
    Open(page, url)
    manifest = page.Send('Page.getAppManifest')
    Test.Check('manifest errors', manifest.get('errors'), [])
    Test.Check('installability errors', page.Send('Page.getInstallabilityErrors').get('installabilityErrors'), [])


def CheckClose(page):
    for how in ('Alt+C', 'click'):
        if how == 'Alt+C':
            page.Chord('Alt', 'c')
        else:
            ClickControl(page, 'CloseBitBtn')
        page.Until("!document.getElementById('Ended').hidden", 5)
        ended = page.Evaluate('''({form: document.getElementById('Form1') !== null,
            left: document.querySelectorAll('#Screen *, [id^=Digit], [id^=StaticText]').length,
            shown: !document.getElementById('Ended').hidden,
            text: document.querySelector('#Ended p').textContent, focus: document.activeElement.id})''')
        Test.Check(f'after {how}', ended,
                   {'form': False, 'left': 0, 'shown': True, 'text': 'Trinärzahlen ist beendet.', 'focus': 'Restart'})
        ClickControl(page, 'Restart')
        WaitReady(page)
        ClickAll(page, [3])
        ExpectWindow(page, f'restarted after {how}', {3: 1}, '27', '27', '27', '27', ('3', '27', '27'))


def CheckOffline(page, server):
    """The second start, with the server gone, comes from the service worker."""
    page.Until("navigator.serviceWorker.controller?.state === 'activated'")
    server.stop()
    page.Send('Network.clearBrowserCache')  # only the service worker's cache is left
    start = len(page.events)
    page.Send('Page.reload')
    WaitReady(page)
    # Every file of the start; the page's question for a new worker goes to the server.
    sources = {urlsplit(event['response']['url']).path: event['response'].get('serviceWorkerResponseSource')
               for event in page.Events('Network.responseReceived', start)
               if urlsplit(event['response']['url']).scheme != 'data' and
               urlsplit(event['response']['url']).path != '/service-worker.js'}
    Test.Verify('offline start loads something', bool(sources))
    Test.Check('offline start: files not from the service worker\'s cache',
               {path: source for path, source in sources.items() if source != 'cache-storage'}, {})
    ClickAll(page, [4, 4])
    ExpectWindow(page, 'offline', {4: 2}, '162', '162', '162', '162', ('4', '162', '162'))
    page.Chord('Alt', 'c')
    page.Until("!document.getElementById('Ended').hidden", 5)
    ClickControl(page, 'Restart')
    WaitReady(page)
    ClickAll(page, [1])
    ExpectWindow(page, 'offline, restarted', {1: 1}, '3', '3', '3', '3', ('1', '3', '3'))


def CheckQuiet(page, origin):
    """Over the whole run: no console error or warning, no exception, no request to another origin."""
    messages = [f'console.{event["type"]}: ' + ' '.join(str(arg.get('value', arg.get('description')))
                                                        for arg in event['args'])
                for event in page.Events('Runtime.consoleAPICalled') if event['type'] in ('error', 'warning', 'assert')]
    messages += ['exception: ' + details.get('exception', {}).get('description', details['text'])
                 for details in (event['exceptionDetails'] for event in page.Events('Runtime.exceptionThrown'))]
    messages += [f'log {event["entry"]["source"]}: {event["entry"]["text"]}' for event in page.Events('Log.entryAdded')
                 if event['entry']['level'] == 'error']
    Test.Check('console errors and exceptions', messages, [])
    foreign = sorted({event['request']['url'] for event in page.Events('Network.requestWillBeSent')
                      if urlsplit(event['request']['url']).scheme != 'data' and
                      '{0.scheme}://{0.netloc}'.format(urlsplit(event['request']['url'])) != origin})
    Test.Check('requests to other origins', foreign, [])


def main(site):
    with SiteServer(site) as server, Chromium() as browser:
        page = browser.Page()
        for domain in ('Page', 'Runtime', 'Log', 'Network', 'DOM', 'Accessibility'):
            page.Send(f'{domain}.enable')
        page.Send('Emulation.setFocusEmulationEnabled', enabled=True)
        SetViewport(page, 1400, 700)
        Open(page, server.url)
        # The window at 100 %, to be compared with the desktop's, beside the site.
        shot_path = os.path.join(os.path.dirname(os.path.abspath(site)), 'ChromiumTest-100.png')
        sections = [('start', CheckStart), ('layout', lambda page: CheckLayout(page, shot_path)),
                    ('clicks', CheckClicks), ('typed text', CheckTypedText), ('keyboard', CheckKeyboard),
                    ('accessibility', CheckAccessibility), ('announcements', CheckAnnouncements),
                    ('fit', lambda page: CheckFit(page, server.url)),
                    ('tablet and install', lambda page: CheckTabletAndInstall(page, server.url)), ('close', CheckClose), ('offline', lambda page: CheckOffline(page, server))]
        for index, (name, section) in enumerate(sections):
            try:
                section(page)
            except Exception:  # a section that cannot go on fails, and the next starts on a new page
                Test.Verify(f'{name} ended early', False, traceback.format_exc())
                if index + 1 < len(sections):
                    SetViewport(page, 1400, 700)
                    Open(page, server.url)
        CheckQuiet(page, server.url.rstrip('/'))
    print(f'{Test.passed} passed, {Test.failed} failed')
    return 1 if Test.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
