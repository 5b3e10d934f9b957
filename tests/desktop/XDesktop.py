"""What the desktop tests share: an X server of a chosen size, the program's
window and outer frame as the X server sees them, the screen's pixels, and
clicks of the X pointer."""
import contextlib
import os
import subprocess
import time

from Xlib import X, display


@contextlib.contextmanager
def XServer(width, height):
    """Runs Xvfb with one screen of width × height and yields a connection to it;
    DISPLAY names it for every process started inside."""
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-nolisten', 'tcp',
                               '-screen', '0', f'{width}x{height}x24'],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    os.environ['DISPLAY'] = f':{number}'
    try:
        connection = display.Display()
        yield connection
        connection.close()
    finally:
        server.terminate()
        server.wait()


@contextlib.contextmanager
def Started(command, **environment):
    """Runs command with these variables added to the environment, and ends it on leaving."""
    process = subprocess.Popen(command, env={**os.environ, **environment})
    try:
        yield process
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait()


def Until(probe, seconds=20):
    """Calls probe until it returns something true and returns that; None after the time."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def ProgramWindow(connection, name='trinaerzahlen'):
    """The viewable top-level window of the program (WM_CLASS), or None."""
    def Search(window):
        for child in window.query_tree().children:
            try:
                if child.get_attributes().map_state == X.IsViewable:
                    wm_class = child.get_wm_class()
                    if wm_class and name in wm_class:
                        return child
                    found = Search(child)
                    if found:
                        return found
            except Exception:   # windows come and go while the tree is read
                continue
        return None
    return Search(connection.screen().root)


def OuterFrame(connection, window):
    """The window's outer frame (x, y, width, height) on the screen: its client
    area plus the frame the window manager announces in _NET_FRAME_EXTENTS."""
    root = connection.screen().root
    origin = root.translate_coords(window, 0, 0)
    size = window.get_geometry()
    extents = window.get_full_property(connection.intern_atom('_NET_FRAME_EXTENTS'), X.AnyPropertyType)
    left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
    return (origin.x - left, origin.y - top, size.width + left + right, size.height + top + bottom)


def ClientOrigin(connection, window):
    origin = connection.screen().root.translate_coords(window, 0, 0)
    return origin.x, origin.y


class Pixels:
    """One grab of a screen rectangle; pixel colours as (r, g, b) at screen coordinates."""

    def __init__(self, connection, x, y, width, height):
        self.x, self.y, self.width = x, y, width
        self.data = connection.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xffffffff).data

    def At(self, x, y):
        offset = 4 * ((y - self.y) * self.width + (x - self.x))
        blue, green, red = self.data[offset:offset + 3]
        return red, green, blue


def ScreenPixels(connection):
    screen = connection.screen()
    return Pixels(connection, 0, 0, screen.width_in_pixels, screen.height_in_pixels)


def PointerClick(x, y):
    """Moves the X pointer to x, y and clicks its first button, as a user does."""
    subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'click', '1'], check=True)
