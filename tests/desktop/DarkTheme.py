"""The window under a dark desktop theme keeps its design colours: the program
runs on Xvfb under Qt's GTK 3 platform theme with Adwaita's dark variant, and
its faces, edit fields and texts are read back from the screen's pixels."""
import sys
from collections import Counter

from XDesktop import ClientOrigin, ProgramWindow, ScreenPixels, Started, Until, XServer

FACE, WHITE, BLACK = (240, 240, 240), (255, 255, 255), (0, 0, 0)

# A point of each surface, in the window's client coordinates, and its colour.
SURFACES = [
    ('form beside the panel', (1315, 300), FACE),
    ('panel', (650, 390), FACE),
    ('group box Trinäre Darstellung', (624, 240), FACE),
    ('button 1', (1193, 153), FACE),
    ('PositionEdit', (1236, 287), WHITE),
    ('ValueEdit', (572, 287), WHITE),
]

# A box around each text, in client coordinates, and its colour: the pixel that
# differs most from the box's background is the text's ink; small texts are smoothed.
TEXTS = [
    ('Trinärzahlensystem', (24, 8, 176, 28), (128, 0, 0)),
    ('Begonnen am:', (464, 16, 84, 20), BLACK),
    ('5.1.2025', (552, 16, 52, 20), (0, 128, 0)),
    ('21.1.2025', (960, 16, 59, 20), (255, 0, 0)),
    ('caption Trinäre Darstellung', (30, 34, 100, 14), BLACK),
    ('CurrentLabel', (512, 208, 11, 22), (0, 0, 128)),
    ('TotalLabel', (248, 240, 11, 22), (255, 0, 0)),
    ('StaticText4', (848, 280, 186, 17), BLACK),
    ('PositionEdit text', (1058, 274, 40, 26), BLACK),
    ('button 1 caption', (1192, 138, 14, 14), BLACK),
    ('status panel 0', (3, 446, 150, 16), BLACK),
]
SMOOTHING = 16


def Ink(pixels, x, y, width, height):
    inside = [pixels.At(x + dx, y + dy) for dy in range(height) for dx in range(width)]
    background = Counter(inside).most_common(1)[0][0]
    return max(inside, key=lambda colour: sum((c - b) ** 2 for c, b in zip(colour, background)))


def main(program):
    with XServer(1600, 1000) as connection, \
            Started([program], QT_QPA_PLATFORM='xcb', QT_QPA_PLATFORMTHEME='gtk3', GTK_THEME='Adwaita:dark') as process:
        window = Until(lambda: ProgramWindow(connection))
        if not window:
            sys.exit('the window did not appear')
        with open(f'/proc/{process.pid}/maps') as maps:
            if 'libqgtk3.so' not in maps.read():
                sys.exit("Qt's GTK 3 platform theme did not load: the test would prove nothing")
        left, top = ClientOrigin(connection, window)

        def Painted():
            pixels = ScreenPixels(connection)
            return pixels if pixels.At(left + 650, top + 390) != (0, 0, 0) else None
        pixels = Until(Painted)
        if not pixels:
            sys.exit('the window was not painted')

        failures = []
        for name, (x, y), expected in SURFACES:
            colour = pixels.At(left + x, top + y)
            if colour != expected:
                failures.append(f'{name}: {colour}, not {expected}')
        for name, (x, y, width, height), expected in TEXTS:
            colour = Ink(pixels, left + x, top + y, width, height)
            if any(abs(c - e) > SMOOTHING for c, e in zip(colour, expected)):
                failures.append(f'text {name}: {colour}, not {expected}')
    print('\n'.join(failures))
    sys.exit(1 if failures else 0)


main(sys.argv[1])
