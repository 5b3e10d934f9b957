"""Where the window stands on the screens people have: for each screen size and
Qt scale factor, the program runs under openbox on Xvfb and its outer frame,
as the X server sees it, must be the expected one and lie wholly on the screen.

The window's outer frame is designed at 174, 203, 1328 × 511. Where it fits the
screen it stands there; where it would reach past an edge it moves left or up
just enough; where it is larger it shrinks to the screen. Under a scale factor
the design is in Qt's pixels, each that many pixels of the screen."""
import math
import sys

from XDesktop import OuterFrame, ProgramWindow, Started, Until, XServer

# screen, QT_SCALE_FACTOR, the outer frame (x, y, width, height) in screen pixels
CASES = [
    ((1920, 1080), '1', (174, 203, 1328, 511)),      # fits: at its designed place
    ((1366, 768), '1', (38, 203, 1328, 511)),        # moved left just enough
    ((1280, 720), '1', (0, 203, 1280, 511)),         # wider than the screen: as wide as it
    ((1280, 1024), '1', (0, 203, 1280, 511)),
    ((1920, 1080), '1.25', (218, 254, 1660, 639)),   # 1536 × 864 of Qt's pixels: fits
    ((1920, 1080), '1.5', (0, 305, 1920, 767)),      # 1280 × 720: as wide as the screen
    ((1920, 1080), '2', (0, 58, 1920, 1022)),        # 960 × 540: as wide, and moved up
    ((1366, 768), '2', (0, 0, 1366, 768)),           # 683 × 384: shrunk both ways
]


def WindowManagerRuns(connection):
    root = connection.screen().root
    return root.get_full_property(connection.intern_atom('_NET_SUPPORTING_WM_CHECK'), 0) is not None


def Near(frame, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(frame, expected))


def Settled(connection, window):
    """The frame once the window manager and Qt have placed it: unchanged for 0.3 s."""
    frames = []
    def Steady():
        frames.append(OuterFrame(connection, window))
        return len(frames) > 6 and frames[-1] is not None and len(set(frames[-7:])) == 1
    Until(Steady, 30)
    return frames[-1]


# How long a start may take while the whole suite runs beside it.
STARTING = 60


def FrameOnScreen(program, screen, factor):
    with XServer(*screen) as connection, Started(['openbox']):
        if not Until(lambda: WindowManagerRuns(connection), STARTING):
            print('the window manager did not start')
            return None
        with Started([program], QT_QPA_PLATFORM='xcb', QT_SCALE_FACTOR=factor) as started:
            window = Until(lambda: ProgramWindow(connection), STARTING)
            if not window:
                print(f'no window of the program; it {"runs" if started.poll() is None else "ended"}')
            return window and Settled(connection, window)


def main(program):
    failures = 0
    for screen, factor, expected in CASES:
        frame = FrameOnScreen(program, screen, factor)
        # Qt keeps the frame's margins in whole pixels of its own: under a factor
        # an edge may be off by one of them.
        tolerance = 0 if factor == '1' else math.ceil(float(factor))
        width, height = screen
        on_screen = frame and frame[0] >= 0 and frame[1] >= 0 and \
            frame[0] + frame[2] <= width and frame[1] + frame[3] <= height
        good = frame and on_screen and Near(frame, expected, tolerance)
        failures += not good
        print(f'{width}x{height} at {factor}: frame {frame}, expected {expected}{"" if good else "  FAIL"}')
    sys.exit(1 if failures else 0)


main(sys.argv[1])
