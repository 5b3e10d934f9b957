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


# Roles by their constants: their spoken names differ between AT-SPI versions
# (a push button is "push button" in Debian 12, "button" in Debian 13).
seen = {(node.getRole(), node.name, text_of(node)) for node in nodes(window())}
expected = [
    (pyatspi.ROLE_FRAME, 'Trinärzahlen', ''),
    (pyatspi.ROLE_PUSH_BUTTON, 'Stelle 7, Ziffer 1', ''),
    (pyatspi.ROLE_PUSH_BUTTON, 'Stelle 0, Ziffer 0', ''),
    (pyatspi.ROLE_PUSH_BUTTON, 'Wiederholen', ''),
    (pyatspi.ROLE_TEXT, 'Aktueller Trinärwert dezimal konvertiert', '2187'),
    (pyatspi.ROLE_TEXT, 'Gesamtwert Trinärzahl dezimal konvertiert', '2187'),
    (pyatspi.ROLE_LABEL, '2 Tausend 187', ''),
    (pyatspi.ROLE_LABEL, 'Aktuelle Trinärwert Position ', ''),
    (pyatspi.ROLE_LABEL, 'Gesamtwert der Trinärzahl im Dezimalformat', ''),
    (pyatspi.ROLE_LABEL, 'Trinärzahlensystem', ''),
    (pyatspi.ROLE_LABEL, '21.1.2025', ''),
    (pyatspi.ROLE_LABEL, '1', ''),
]
missing = [item for item in expected if item not in seen]
for item in missing:
    print('not readable:', item)
sys.exit(1 if missing else 0)
