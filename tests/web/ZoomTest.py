"""Browser zoom as a user zooms: each browser's own window on the X display
it is given (Xvfb, no window manager), Ctrl+plus, Ctrl+minus and Ctrl+0
typed on the X keyboard (xdotool through XTEST), and the window's drawn size
read off the X screen: an indicator's grey face is 28 screen pixels wide at
100 %, twice that at 200 %, and as wide as the zoom makes it at each step. At 200 % the page scrolls to the rest, and Tab
scrolls the focused control into view. Chromium and Firefox ESR, and
WebKitGTK's MiniBrowser. Prints each failure and 'N passed, N failed'.

Usage: ZoomTest.py SITE"""
import collections
import glob
import json
import os
import pathlib
import socket
import subprocess
import struct
import sys
import tempfile
import time
import zlib

from Xlib import X, display

from BrowserProcess import EndBy, ProcessGroup
from Cdp import Chromium
from ChromiumTest import Test
from FirefoxTest import Firefox, Profile
from SiteServer import SiteServer

Grey = (128, 128, 128)
FaceWidth = 28  # an indicator's face inside its border, in CSS pixels

# A key typed until the page's zoom (its viewport's width at the start over
# its width now) has reached the target, as each browser has steps of its own.
Zooms = [('ctrl+plus', lambda zoom: zoom >= 1.99), ('ctrl+0', lambda zoom: zoom == 1),
         ('ctrl+minus', lambda zoom: zoom < 0.95), ('ctrl+0', lambda zoom: zoom == 1)]

# The page's side: the viewport, the form's box and the page's extent, in CSS pixels.
PageScript = '''JSON.stringify((() => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    return {width: innerWidth, formWidth: form.width, formHeight: form.height,
            scrollWidth: document.documentElement.scrollWidth, focus: document.activeElement.id};
})())'''

FocusedInViewScript = '''JSON.stringify((() => {
    const box = document.activeElement.getBoundingClientRect();
    return [document.activeElement.id, box.left >= 0 && box.top >= 0 && box.right <= innerWidth &&
            box.bottom <= innerHeight];
})())'''

# The form shown and run by the program (no longer busy).
ReadyScript = '''JSON.stringify(document.getElementById('Form1')?.hidden === false &&
    !document.getElementById('Form1').hasAttribute('aria-busy') && document.getElementById('DigitButton29') !== null)'''




def ScreenImage(screen):
    """The X screen's pixels, four bytes each (blue, green, red, unused), with its width and height."""
    root = screen.screen().root
    geometry = root.get_geometry()
    return root.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xffffffff).data, geometry


def SaveScreen(screen, path):
    """The X screen as an RGB PNG, to be looked at."""
    image, geometry = ScreenImage(screen)
    rows = b''.join(b'\0' + bytes(byte for x in range(geometry.width)
                                  for byte in image[(y * geometry.width + x) * 4:(y * geometry.width + x) * 4 + 3][::-1])
                    for y in range(geometry.height))
    chunk = lambda kind, data: (struct.pack('>I', len(data)) + kind + data +
                                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    path.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', geometry.width, geometry.height, 8, 2,
                                                                        0, 0, 0)) +
                     chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


def FaceWidthOnScreen(screen):
    """The most common width of a run of indicator grey across the X screen."""
    image, geometry = ScreenImage(screen)
    runs = collections.Counter()
    for y in range(geometry.height):
        row = image[y * geometry.width * 4:(y + 1) * geometry.width * 4]
        run = 0
        for x in range(geometry.width):
            blue, green, red = row[x * 4:x * 4 + 3]
            if (red, green, blue) == Grey:
                run += 1
            elif run:
                runs[run] += 1
                run = 0
    return runs.most_common(1)[0][0] if runs else 0


def DrawnFaceWidth(screen, expected, seconds=5):
    """The indicator's width on the X screen once the browser has drawn the
    page: WebKitGTK maps its window and reports the page laid out some frames
    before it paints it."""
    deadline = time.monotonic() + seconds
    width = FaceWidthOnScreen(screen)
    while width != expected and time.monotonic() < deadline:
        time.sleep(0.2)
        width = FaceWidthOnScreen(screen)
    return width


def Keys(*keys):
    """Types keys on the X keyboard into the focused window."""
    subprocess.run(['xdotool', 'key', '--delay', '100', *keys], check=True)


def FocusWindow(title_part):
    """Gives the browser's window (found by its title) the X keyboard focus."""
    for _ in range(200):
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', title_part], capture_output=True,
                               text=True).stdout.split()
        if found:
            subprocess.run(['xdotool', 'windowfocus', '--sync', found[0]], check=True)
            return
        time.sleep(0.05)
    raise RuntimeError(f'no window named {title_part!r}')


def Settle(evaluate):
    """The page's measures once they have stopped changing after a key, and the frame is drawn."""
    time.sleep(0.3)
    state = evaluate(PageScript)
    for _ in range(50):
        time.sleep(0.1)
        state, before = evaluate(PageScript), state
        if state == before:
            break
    time.sleep(0.2)
    return state


def CheckZooms(name, evaluate, screen):
    """The window drawn at each zoom, the page scrolling where larger, Tab
    bringing the focused control into view."""
    start = Settle(evaluate)
    Test.Verify(f'{name}: at 100 % the window is not scaled', abs(start['formWidth'] - 1305) < 0.5, str(start))
    base = DrawnFaceWidth(screen, FaceWidth)
    Test.Verify(f'{name}: an indicator at 100 %', base == FaceWidth, f'{base} screen pixels, expected {FaceWidth}')
    for key, reached in Zooms:
        for presses in range(1, 11):
            Keys(key)
            state = Settle(evaluate)
            zoom = round(start['width'] / state['width'], 2)
            if reached(zoom):
                break
        what = f'{name}: {key} {presses} times to {zoom:.0%}'
        if not Test.Verify(f'{what}: zoom reached', reached(zoom), str(state)):
            return
        drawn = FaceWidthOnScreen(screen)
        Test.Verify(f'{what}: drawn size', abs(drawn - FaceWidth * zoom) <= 1.5,
                    f'indicator {drawn} screen pixels, expected {FaceWidth * zoom:.1f}; page {state}')
        Test.Verify(f'{what}: the form at its size in the page', abs(state['formWidth'] - 1305) < 0.5, str(state))
        if zoom >= 2:
            SaveScreen(screen, pathlib.Path(f'ZoomTest-{name}-200.png').resolve())
            Test.Verify(f'{what}: the page scrolls to the rest', state['scrollWidth'] >= 1305, str(state))
            # The page, not the browser's tool bar, takes the keys: a click beside the groups.
            subprocess.run(['xdotool', 'mousemove', '20', '700', 'click', '1'], check=True)
            evaluate("JSON.stringify(document.getElementById('ValueEdit').focus() ?? null)")
            Keys('Tab', 'Tab')
            time.sleep(0.3)
            focused, shown = evaluate(FocusedInViewScript)
            Test.Verify(f'{what}: Tab brings the digit button of position 1 into view',
                        (focused, shown) == ('DigitButton1', True), f'{focused}, in view: {shown}')


def Wait(evaluate, script, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if evaluate(script):
                return
        except Exception:  # no page yet
            pass
        time.sleep(0.1)
    raise RuntimeError(f'not within {timeout} s: {script}')


def InChromium(url, screen):
    with Chromium(1366, 768, ['--window-position=0,0'], headless=False) as browser:
        page = browser.Page()
        page.Send('Page.navigate', url=url)
        evaluate = lambda script: json.loads(page.Evaluate(script))
        Wait(evaluate, ReadyScript)
        FocusWindow('Trinärzahlen')
        CheckZooms('Chromium', evaluate, screen)


def InFirefox(url, screen):
    with tempfile.TemporaryDirectory() as scratch:
        profile = Profile(pathlib.Path(scratch) / 'profile')
        environment = dict(os.environ, HOME=scratch, MOZ_CRASHREPORTER_DISABLE='1',
                           MOZ_DISABLE_NONLOCAL_CONNECTIONS='1')
        command = ['firefox-esr', '--no-remote', '--remote-debugging-port=0', '--width', '1366', '--height', '768',
                   '-profile', str(profile)]
        with open(pathlib.Path(scratch) / 'firefox.log', 'w+') as log, \
                ProcessGroup(command, log, env=environment) as process:
            browser = Firefox(process, profile)
            browser.Send('browsingContext.navigate', context=browser.Context, url=url, wait='complete')
            evaluate = lambda script: browser.Call(f'() => {script}')
            Wait(evaluate, ReadyScript)
            FocusWindow('Trinärzahlen')
            CheckZooms('Firefox', evaluate, screen)
            browser.Close()


def InWebKit(url, screen):
    from selenium import webdriver
    from selenium.webdriver.webkitgtk.options import Options
    options = Options()
    options.binary_location = glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser')[0]
    options.add_argument('--automation')
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        port = probe.getsockname()[1]
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryFile('w+') as log, \
            ProcessGroup(['WebKitWebDriver', f'--port={port}'], log, env=dict(os.environ, HOME=home)):
        for _ in range(200):
            try:
                socket.create_connection(('127.0.0.1', port)).close()
                break
            except OSError:
                time.sleep(0.05)
        driver = webdriver.Remote(command_executor=f'http://127.0.0.1:{port}', options=options)
        try:
            driver.set_window_size(1366, 768)
            driver.get(url)
            evaluate = lambda script: json.loads(driver.execute_script(f'return {script}'))
            Wait(evaluate, ReadyScript)
            FocusWindow('Trinärzahlen')
            CheckZooms('WebKit', evaluate, screen)
        finally:
            driver.quit()


def main(site):
    EndBy(170)
    screen = display.Display()
    with SiteServer(site) as server:
        for name, run in (('Chromium', InChromium), ('Firefox', InFirefox), ('WebKit', InWebKit)):
            try:
                run(server.url, screen)
            except Exception as error:  # one browser that cannot go on fails; the next starts anew
                Test.Verify(f'{name} ended early', False, repr(error))
    print(f'{Test.passed} passed, {Test.failed} failed')
    return 1 if Test.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
