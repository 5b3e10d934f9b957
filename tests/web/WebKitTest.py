"""The site in WebKit, Safari's engine, in a window of 1024 x 768 as on a
tablet: WebKitGTK's MiniBrowser driven by WebKitWebDriver through Selenium,
with real pointer and key actions, on the X display it is given (Xvfb). The
window is scaled to fit with all 30 digit columns and both bitmap buttons;
the digit clicks, Space and Enter, the reset by Alt+W and by Wiederholen,
the close by Alt+C and by Schließen, and the restart; then in that window,
in a tablet's portrait one and in the narrowest one, every digit button's
bevel and every edit field's border whole, read from a screenshot, and
every text within its control, none over another.

Usage: WebKitTest.py SITE"""
import contextlib
import glob
import json
import os
import pathlib
import socket
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.options import Options

from BrowserProcess import EndBy, ProcessGroup
from ClickCases import (Behind, CentreScript, CheckBevels, CheckEditBorders, CheckFit, CheckWindow, ClippedScript,
                        OverlapsScript, Report, ScriptError, WaitScript, WebDriverKeys)
from SiteServer import SiteServer

Width, Height = 1024, 768

# Windows in which the lines are read: the tablet's, and in portrait, and as
# narrow as the MiniBrowser goes (asked for a phone's 390 x 844).
LineWindows = [(Width, Height), (768, 1024), (390, 844)]


def FreePort():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def Refused(action):
    """The browser's refusals as ClickCases knows them."""
    def Act(*arguments, **options):
        try:
            return action(*arguments, **options)
        except WebDriverException as error:
            raise ScriptError(f'{type(error).__name__} {error.msg}') from error
    return Act


class WebKitPage:
    """The page's side of the checks of ClickCases, in the MiniBrowser."""

    def __init__(self, driver):
        self.Driver = driver

    @Refused
    def Call(self, script, *arguments):
        return json.loads(self.Driver.execute_script(f'return ({script})(...arguments)', *arguments))

    @Refused
    def Click(self, id):
        """The pointer to the element's centre, as the viewport shows it."""
        actions = ActionBuilder(self.Driver)
        actions.pointer_action.move_to_location(*self.Call(CentreScript, id)).click()
        actions.perform()

    @Refused
    def Press(self, key, alt=False):
        actions = ActionChains(self.Driver)
        if alt:
            actions.key_down(WebDriverKeys['Alt'])
        actions.send_keys(WebDriverKeys.get(key, key))
        if alt:
            actions.key_up(WebDriverKeys['Alt'])
        actions.perform()

    def Screenshot(self, path):
        self.Driver.save_screenshot(str(path))


def CheckLines(driver, url, width, height):
    """In a fresh window of that size, the form scaled to the viewport, every
    digit button's bevel and every edit field's border whole, and every text
    within its control, none over another."""
    driver.set_window_size(width, height)
    driver.get(url)
    page = WebKitPage(driver)
    what = f'window {width} x {height}'
    if not page.Call(WaitScript, False):
        return [f'{what}: the window did not appear']
    viewport = page.Call('() => JSON.stringify([innerWidth, innerHeight])')
    scale = min(viewport[0] / 1305, viewport[1] / 465, 1)
    clipped = page.Call(ClippedScript)
    failures = CheckFit(page, scale) + CheckBevels(page) + CheckEditBorders(page)
    overlaps = page.Call(OverlapsScript)
    failures += [f'text wider than its control: {", ".join(clipped)}'] if clipped else []
    failures += [f'texts drawn over one another: {", ".join(overlaps)}'] if overlaps else []
    return [f'{what}, scale {scale:.3f}: {failure}' for failure in failures]


def main(site):
    EndBy(100)
    # The MiniBrowser that Debian's WebKitGTK library package ships.
    options = Options()
    options.binary_location = glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser')[0]
    options.add_argument('--automation')
    port = FreePort()
    # The driver starts the browser, and the browser its web and network
    # processes: all in the driver's group.
    # A home of their own, which the browser's caches go to.
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryFile('w+') as log, SiteServer(site) as server, \
            ProcessGroup(['WebKitWebDriver', f'--port={port}'], log, env=dict(os.environ, HOME=home)):
        for _ in range(200):
            with contextlib.suppress(OSError):
                socket.create_connection(('127.0.0.1', port)).close()
                break
            time.sleep(0.05)
        driver = webdriver.Remote(command_executor=f'http://127.0.0.1:{port}', options=options)
        try:
            driver.set_window_size(Width, Height)
            for address in (Behind, server.url):
                driver.get(address)
            # The window's width sets the scale: 1024 / 1305 = 0.785.
            failures = CheckWindow(WebKitPage(driver), Width / 1305, pathlib.Path('WebKit.png').resolve())
            for width, height in LineWindows:
                failures += CheckLines(driver, server.url, width, height)
        finally:
            driver.quit()
    return Report(failures)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
