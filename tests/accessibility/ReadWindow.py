"""Reads the running window through AT-SPI, as a screen reader does, after a
click on position 7, and checks that every kind of text is there."""
import sys
import time

import pyatspi


def nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ''


def window():
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == 'trinaerzahlen':
                return app
        time.sleep(0.1)
    sys.exit('the program did not appear on the accessibility bus')


seen = {(node.getRoleName(), node.name, text_of(node)) for node in nodes(window())}
expected = [
    ('frame', 'Trinärzahlen', ''),
    ('push button', 'Stelle 7, Ziffer 1', ''),
    ('push button', 'Stelle 0, Ziffer 0', ''),
    ('push button', 'Wiederholen', ''),
    ('text', 'Aktueller Trinärwert dezimal konvertiert', '2187'),
    ('text', 'Gesamtwert Trinärzahl dezimal konvertiert', '2187'),
    ('label', '2 Tausend 187', ''),
    ('label', 'Aktuelle Trinärwert Position ', ''),
    ('label', 'Gesamtwert der Trinärzahl im Dezimalformat', ''),
    ('label', 'Trinärzahlensystem', ''),
    ('label', '21.1.2025', ''),
    ('label', '1', ''),
]
missing = [item for item in expected if item not in seen]
for item in missing:
    print('not readable:', item)
sys.exit(1 if missing else 0)
