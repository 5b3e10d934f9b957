"""The page as a screen reader reads it from top to bottom, in headless
Chromium's accessibility tree (Accessibility.getFullAXTree): the window's
reading order (the title line with the title a heading and each date after
its caption, the digit group with each value after its caption, the legend,
the buttons, the status bar last, named by its panels), the roles and names
on the way, the indicators telling their digits, and no label that labels
nothing; while Tab still goes the design's way. Prints each failed check,
and at the end 'N passed, N failed'.

Usage: PageOrderTest.py <site folder>"""
import sys
import traceback

from ChromiumTest import AxNodes, Centres, ClickAll, Focused, Open, Reset, SetViewport, TabCycle, Test
from Cdp import Chromium
from SiteServer import SiteServer

Rows = lambda kind: [f'{kind}{p}' for p in range(29, -1, -1)]  # a row of the digit group, from the left

# The controls in reading order: line by line from the top, each line from the left.
ReadingOrder = (['StaticText6', 'StaticText9', 'StaticText11', 'StaticText10', 'StaticText12', 'GroupBox1'] +
                Rows('DigitLabel') + Rows('DigitShape') + Rows('DigitButton') + Rows('BaseText') +
                ['StaticText7', 'CurrentLabel', 'StaticText8', 'TotalLabel', 'StaticText5', 'ValueEdit',
                 'StaticText4', 'PositionEdit', 'GroupBox3', 'Shape3', 'Shape2', 'Shape1', 'StaticText1',
                 'StaticText2', 'StaticText3', 'GroupBox2', 'RetryBitBtn', 'CloseBitBtn', 'StatusBar1'] +
                [f'StatusBar1Panel{index}' for index in range(8)])

# What the tree says of some of them: role and name.
Roles = {
    'StaticText6': ('heading', 'Trinärzahlensystem'),
    'GroupBox1': ('group', 'Trinäre Darstellung'),
    'DigitShape7': ('image', 'Stelle 7: 2'),
    'DigitShape0': ('image', 'Stelle 0: 1'),
    'DigitShape29': ('image', 'Stelle 29: 0'),
    'DigitButton7': ('button', 'Stelle 7, Ziffer 2'),
    'ValueEdit': ('textbox', 'Gesamtwert Trinärzahl dezimal konvertiert'),
    'PositionEdit': ('textbox', 'Aktueller Trinärwert dezimal konvertiert'),
    'Shape3': ('image', 'Hellgrün: Ziffer 2'),
    'Shape2': ('image', 'Türkis: Ziffer 1'),
    'Shape1': ('image', 'Grau: Ziffer 0'),
    'RetryBitBtn': ('button', 'Wiederholen'),
    'CloseBitBtn': ('button', 'Schließen'),
    'StatusBar1': ('status', 'Aktuelle Trinärwert Position 0 Aktueller Trinärwert als Dezimal-Angabe 1 '
                             'Gesamtwert der Trinärzahl im Dezimalformat 4375'),
}

# The texts a reader meets in turn, from the title line to the edit fields.
TextsInTurn = ['Trinärzahlensystem', 'Begonnen am:', '5.1.2025', 'Letzter Arbeitsstand:', '21.1.2025',
               'Trinäre Darstellung'] + ['0'] * 22 + ['2'] + ['0'] * 6 + ['1'] + \
              [str(p) for p in range(29, -1, -1)] + ['3'] * 30 + \
              ['Aktuell letzter Eingabewert:', '1', 'Aktuell letzter Gesamtwert:', '4 Tausend 375',
               'Gesamtwert Trinärzahl dezimal konvertiert', '4375', 'Aktueller Trinärwert dezimal konvertiert', '1']


def Tree(page):
    """The accessibility tree's nodes in reading order (depth first), each with the id of its element."""
    nodes, ids = AxNodes(page)
    by_id = {node['nodeId']: node for node in nodes}
    ordered = []

    def Visit(node):
        ordered.append(dict(node, element=ids.get(node.get('backendDOMNodeId'))))
        for child in node.get('childIds', []):
            if child in by_id:
                Visit(by_id[child])

    Visit(next(node for node in nodes if node['role']['value'] == 'RootWebArea'))
    return ordered


def Value(node, key):
    return node.get(key, {}).get('value')


def CheckOrder(page):
    ClickAll(page, [Reset, 7, 7, 0])  # 2 at position 7, 1 at 0: the total 4375
    nodes = Tree(page)
    order = [node['element'] for node in nodes if node['element'] in ReadingOrder]
    Test.Check('reading order', order, ReadingOrder)
    shown = {node['element']: node for node in nodes if node['element'] and not node.get('ignored')}
    for element, said in Roles.items():
        node = shown.get(element)
        Test.Check(f'{element}: role and name', node and (Value(node, 'role'), Value(node, 'name')), said)
    heading = shown.get('StaticText6', {})
    level = {item['name']: item['value'].get('value') for item in heading.get('properties', [])}.get('level')
    Test.Check('the title\'s heading level', level, 1)
    # Every text, a field's value too, as a reader reads them.
    texts = [Value(node, 'name') for node in nodes if Value(node, 'role') == 'StaticText' and not node.get('ignored')]
    texts = [text for text in texts if text]
    Test.Check('texts in turn', texts[:len(TextsInTurn)], TextsInTurn)
    labels = [node['element'] for node in nodes if Value(node, 'role') == 'LabelText']
    Test.Check('labels that label nothing', labels, [])


def CheckTabStaysDesigned(page):
    """The page's order is the reader's; Tab keeps the design's."""
    ClickAll(page, [Reset])
    page.Click(*Centres(page)['PositionEdit'])
    forwards = []
    for _ in TabCycle:
        page.Press('Tab')
        forwards.append(Focused(page))
    Test.Check('Tab cycle', forwards, TabCycle[1:] + TabCycle[:1])


def main(site):
    with SiteServer(site) as server, Chromium() as browser:
        page = browser.Page()
        for domain in ('Page', 'Runtime', 'DOM', 'Accessibility'):
            page.Send(f'{domain}.enable')
        page.Send('Emulation.setFocusEmulationEnabled', enabled=True)
        SetViewport(page, 1400, 700)
        Open(page, server.url)
        for name, section in (('order', CheckOrder), ('tab', CheckTabStaysDesigned)):
            try:
                section(page)
            except Exception:
                Test.Verify(f'{name} ended early', False, traceback.format_exc())
    print(f'{Test.passed} passed, {Test.failed} failed')
    return 1 if Test.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
