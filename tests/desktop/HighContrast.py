"""The window under a high-contrast GTK theme: the program runs on Xvfb under
Qt's GTK 3 platform theme, and the screen's pixels show faces, edit fields,
frames and texts in the theme's two colours, while the indicators and the
legend keep grey, aqua and lime, outlined in the theme's text colour.
HighContrast.py PROGRAM THEME ASKED-BY: the theme asked for by GTK_THEME, by
GNOME's gtk-theme setting, or (HighContrast only) by GNOME's high-contrast switch,
under the GTK theme named by QT_QPA_PLATFORMTHEME or, for gnome-desktop, the
switch on a desktop named GNOME, where Qt takes its GTK theme unasked."""
import os
import sys
import tempfile
from collections import Counter

from XDesktop import ClientOrigin, PointerClick, ProgramWindow, ScreenPixels, Started, Until, XServer

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
GREY, AQUA, LIME = (128, 128, 128), (0, 255, 255), (0, 255, 0)

# Each theme's face and text colour.
THEMES = {'HighContrast': (WHITE, BLACK), 'HighContrastInverse': (BLACK, WHITE)}

# A point of each surface, in the window's client coordinates.
SURFACES = [
    ('form beside the panel', (1315, 300)),
    ('panel', (650, 390)),
    ('group box Trinäre Darstellung', (624, 240)),
    ('button 1', (1193, 153)),
    ('PositionEdit', (1236, 287)),
    ('ValueEdit', (572, 287)),
]

# A box around each text, in client coordinates: the pixel that differs most
# from the box's background is the text's ink; small texts are smoothed.
TEXTS = [
    ('Trinärzahlensystem', (24, 8, 176, 28)),
    ('Begonnen am:', (464, 16, 84, 20)),
    ('5.1.2025', (552, 16, 52, 20)),
    ('21.1.2025', (960, 16, 59, 20)),
    ('caption Trinäre Darstellung', (30, 34, 100, 14)),
    ('digit 0', (1224, 60, 30, 25)),
    ('CurrentLabel', (512, 208, 11, 22)),
    ('TotalLabel', (248, 240, 11, 22)),
    ('StaticText4', (848, 280, 186, 17)),
    ('PositionEdit text', (1058, 274, 40, 26)),
    ('button 1 caption', (1192, 138, 14, 14)),
    ('status panel 0', (3, 446, 150, 16)),
]
SMOOTHING = 16

# Position p's indicator (30 × 15) and button (30 × 30) stand 1224 - 40 p
# from the client's left, 100 and 130 from its top.
def Indicator(position):
    return 1224 - 40 * position, 100


def Button(position):
    return 1224 - 40 * position + 15, 145


# Clicks on digit buttons, and the colour each indicator shows after them.
CLICKS = [0, 1, 1]
INDICATORS = [(0, AQUA), (1, LIME), (2, GREY), (29, GREY)]
# The legend's shapes (65 × 17), their corners in client coordinates.
LEGEND = [('Shape1', (232, 376), GREY), ('Shape2', (136, 376), AQUA), ('Shape3', (48, 376), LIME)]


def Ink(pixels, x, y, width, height):
    inside = [pixels.At(x + dx, y + dy) for dy in range(height) for dx in range(width)]
    background = Counter(inside).most_common(1)[0][0]
    return max(inside, key=lambda colour: sum((c - b) ** 2 for c, b in zip(colour, background)))


# GNOME's settings in GSettings' key-file form, for each way GNOME asks.
GNOME_SETTINGS = {
    'gnome-theme': '[org/gnome/desktop/interface]\ngtk-theme=\'{theme}\'\n',
    'gnome-switch': '[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n',
}
GNOME_SETTINGS['gnome-desktop'] = GNOME_SETTINGS['gnome-switch']


def Environment(theme, asked_by, settings_home):
    """The variables under which the desktop asks for the theme."""
    if asked_by == 'GTK_THEME':
        return {'GTK_THEME': theme, 'QT_QPA_PLATFORMTHEME': 'gtk3'}
    os.environ.pop('GTK_THEME', None)
    os.makedirs(f'{settings_home}/glib-2.0/settings')
    with open(f'{settings_home}/glib-2.0/settings/keyfile', 'w') as keyfile:
        keyfile.write(GNOME_SETTINGS[asked_by].format(theme=theme))
    settings = {'GSETTINGS_BACKEND': 'keyfile', 'XDG_CONFIG_HOME': settings_home}
    if asked_by == 'gnome-desktop':
        os.environ.pop('QT_QPA_PLATFORMTHEME', None)
        return {**settings, 'XDG_CURRENT_DESKTOP': 'GNOME'}
    return {**settings, 'QT_QPA_PLATFORMTHEME': 'gtk3'}


def main(program, theme, asked_by):
    face, text = THEMES[theme]
    settings_home = tempfile.TemporaryDirectory()
    environment = Environment(theme, asked_by, settings_home.name)
    with XServer(1600, 1000) as connection, \
            Started([program], QT_QPA_PLATFORM='xcb', **environment) as process:
        window = Until(lambda: ProgramWindow(connection))
        if not window:
            sys.exit('the window did not appear')
        with open(f'/proc/{process.pid}/maps') as maps:
            if 'libqgtk3.so' not in maps.read():
                sys.exit("Qt's GTK 3 platform theme did not load: the test would prove nothing")
        left, top = ClientOrigin(connection, window)

        def Showing(position, colour):
            x, y = Indicator(position)
            return lambda pixels: pixels.At(left + x + 15, top + y + 7) == colour

        def ScreenWhere(*conditions):
            def Probe():
                pixels = ScreenPixels(connection)
                return pixels if all(condition(pixels) for condition in conditions) else None
            return Until(Probe)

        if not ScreenWhere(lambda pixels: pixels.At(left + 650, top + 390) == face, Showing(0, GREY)):
            sys.exit(f'the window was not painted in the face {face} with grey indicators')
        for position in CLICKS:
            PointerClick(left + Button(position)[0], top + Button(position)[1])
        pixels = ScreenWhere(*(Showing(position, colour) for position, colour in INDICATORS)) or ScreenPixels(connection)

        failures = []
        def Expect(name, colour, expected):
            if colour != expected:
                failures.append(f'{name}: {colour}, not {expected}')

        for name, (x, y) in SURFACES:
            Expect(name, pixels.At(left + x, top + y), face)
        for name, (x, y, width, height) in TEXTS:
            ink = Ink(pixels, left + x, top + y, width, height)
            if any(abs(c - e) > SMOOTHING for c, e in zip(ink, text)):
                failures.append(f'text {name}: {ink}, not {text}')
        shapes = [(f'indicator {position}', Indicator(position), 30, 15, colour) for position, colour in INDICATORS]
        shapes += [(name, corner, 65, 17, colour) for name, corner, colour in LEGEND]
        for name, (x, y), width, height, colour in shapes:
            Expect(f'{name} inside', pixels.At(left + x + width // 2, top + y + height // 2), colour)
            outline = [pixels.At(left + x + dx, top + y + dy) for dx, dy in
                       [(width // 2, 0), (0, height // 2), (width // 2, height - 1), (width - 1, height // 2)]]
            if any(colour != text for colour in outline):
                failures.append(f'{name} outline (top, left, bottom, right): {outline}, not {text}')
    print('\n'.join(failures))
    sys.exit(1 if failures else 0)


main(*sys.argv[1:4])
