"""The program on a Wayland desktop, through Qt's Wayland platform. weston runs
as a window of Xvfb (its X11 backend), so the X pointer's clicks reach the
program through weston as they reach any Wayland client; its kiosk shell shows
the window full-screen from the output's corner, where the form's layout starts.
A click on digit 7 colours its indicator, the reset greys it again, and the
close button ends the program with status 0."""
import os
import sys
import tempfile

from XDesktop import ClientOrigin, PointerClick, ProgramWindow, ScreenPixels, Started, Until, XServer

GREY, AQUA = (128, 128, 128), (0, 255, 255)
# Places in the form's coordinates: the indicator and button of position 7, the two bitmap buttons.
INDICATOR_7, BUTTON_7 = (959, 107), (959, 145)
RETRY, CLOSE = (1008, 380), (1184, 380)
SOCKET = 'wayland-trinaerzahlen'


def main(program):
    with tempfile.TemporaryDirectory() as runtime, XServer(1400, 560) as connection, \
            Started(['weston', '--backend=x11-backend.so', '--use-pixman', '--shell=kiosk-shell.so',
                     '--width=1400', '--height=560', f'--socket={SOCKET}', '--idle-time=0'],
                    XDG_RUNTIME_DIR=runtime):
        output = Until(lambda: ProgramWindow(connection, 'weston-1'))
        if not output or not Until(lambda: os.path.exists(os.path.join(runtime, SOCKET))):
            sys.exit('weston did not start')
        left, top = ClientOrigin(connection, output)

        def Colour(place):
            return ScreenPixels(connection).At(left + place[0], top + place[1])

        def Click(place):
            PointerClick(left + place[0], top + place[1])

        with Started([program], QT_QPA_PLATFORM='wayland', WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=runtime) as process:
            steps = [
                ('the window shows its grey indicators', None, GREY),
                ('a click on button 7 colours its indicator', BUTTON_7, AQUA),
                ('the reset greys it again', RETRY, GREY),
            ]
            for step, place, colour in steps:
                if place:
                    Click(place)
                if not Until(lambda: Colour(INDICATOR_7) == colour):
                    sys.exit(f'{step}: indicator 7 is {Colour(INDICATOR_7)}')
            if ProgramWindow(connection):
                sys.exit('the program opened an X window, not a Wayland one')
            Click(CLOSE)
            status = Until(lambda: process.poll() is not None, 10) and process.returncode
            if status != 0:
                sys.exit(f'the close button did not end the program with status 0 ({process.poll()})')


main(sys.argv[1])
