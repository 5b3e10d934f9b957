"""What Orca says while a user works the site by keyboard in Firefox ESR or
in Chromium: each browser in a window of its own on the X server, with a
fresh profile and its accessibility on, the site served on 127.0.0.1. Run
inside an X server started with -noreset and inside dbus-run-session.

Usage: OrcaInBrowsers.py firefox|chromium SITE"""
import importlib
import json
import os
import pathlib
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))

from FirefoxTest import Prefs, Profile  # noqa: E402
from OrcaSession import Listen, Main, NotStarted, OrcaRunning, Started, Until  # noqa: E402
from SiteServer import SiteServer  # noqa: E402

FIELD = {'place value': 'Aktueller Trinärwert dezimal konvertiert', 'total': 'Gesamtwert Trinärzahl dezimal konvertiert'}

# Orca's major version: Debian 12 has Orca 43, Debian 13 Orca 48.
ORCA = int(importlib.import_module('orca.orca_platform').version.split('.')[0])

# What the user does, the keys, what Orca must say in the step's utterances
# (joined by " | "), and what it must not: a number with its last digit lost,
# a digit changed by a key that Orca should have taken.
# Where-am-I on the digit button clicked last tells the total. Orca 48 says
# no description on where-am-I in a page's browse mode: it puts its caret on
# the object first, which makes the object its own prior context, and it
# omits the description of the prior object; there the status-bar command
# tells the total. Orca 43 finds the status bar in Firefox's tree only, Orca
# 48 in both browsers; each reads the bar's name, its panels' texts, once.
# Orca 48's status-bar command puts its caret into the bar, and Tab goes on
# from there, so with Orca 48 the bar is asked for last.
WHERE_AM_I = r'Stelle 7, Ziffer 2.*Gesamtwert 4374' if ORCA < 48 else r'(^|\| )Stelle 7, Ziffer 2 button\b'
STATUS_BAR = ("Orca's status-bar command (Insert+KP_Enter twice)", ['Insert+KP_Enter', 'Insert+KP_Enter'],
              r'Aktuelle Trinärwert Position.*\b7\b.*\b4374\b.*\b4374\b', None)
LAST_STATUS_BAR = ("Orca's status-bar command on position 3", ['Insert+KP_Enter', 'Insert+KP_Enter'],
                   r'Aktuelle Trinärwert Position\s+3\s+Aktueller Trinärwert als Dezimal-Angabe\s+27\s+'
                   r'Gesamtwert der Trinärzahl im Dezimalformat\s+27\b', r'Position.*Position')
STEPS = [
    ('the page opens, the focus in the place-value field holding 0', [],
     FIELD['place value'] + r'.*(^|\W)0\b', None),
    ('Tab to the total field holding 0', ['Tab'], FIELD['total'] + r'.*(^|\W)0\b', None),
    ('Tab to the digit button of position 0', ['Tab'], r'(^|\| )Stelle 0, Ziffer 0\b', None),
    ('Tab on to position 7', ['Tab'] * 7, r'(^|\| )Stelle 7, Ziffer 0\b', None),
    ('Space on it', ['space'], r'(^|\| )Stelle 7, Ziffer 1\b', None),
    ('Enter on it', ['Return'], r'(^|\| )Stelle 7, Ziffer 2\b', None),
    ("Orca's where-am-I (KP_Enter) on it", ['KP_Enter'], WHERE_AM_I, r'Ziffer [01]\b'),
    STATUS_BAR,
    ('Shift+Tab back to the total field holding 4374', ['shift+Tab'] * 8, FIELD['total'] + r'.*\b4374\b', r'\b437\b'),
    ('Shift+Tab to the place-value field holding 4374', ['shift+Tab'], FIELD['place value'] + r'.*\b4374\b',
     r'\b437\b'),
    ('Alt+W resets', ['alt+w'], r'Alle Stellen sind 0', None),
    ('Alt+W resets again', ['alt+w'], r'Alle Stellen sind 0', None),
    ('Tab to the total field, now holding 0', ['Tab'], FIELD['total'] + r'.*(^|\W)0\b', None),
    ('a click on position 3', lambda: Click('Stelle 3, Ziffer 0'), r'(^|\| )Stelle 3, Ziffer 1\b', None),
]


def Click(name):
    """Clicks the middle of the page's button of that name with the X pointer,
    where the browser's accessibility tree places it on the screen."""
    import pyatspi  # which joins the accessibility bus as it is imported: once the bus is up
    for application in pyatspi.Registry.getDesktop(0):
        button = application and pyatspi.findDescendant(
            application, lambda node: node and node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name)
        if button:
            box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(['xdotool', 'mousemove', '--sync', str(box.x + box.width // 2),
                            str(box.y + box.height // 2), 'click', '1'], check=True)
            return
    raise NotStarted(f'no button {name}')


def Firefox(url, scratch):
    profile = Profile(scratch / 'firefox', {**Prefs, 'accessibility.force_disabled': 0})
    return (['firefox-esr', '--no-remote', '--new-instance', '-profile', str(profile), url],
            {'GNOME_ACCESSIBILITY': '1', 'MOZ_CRASHREPORTER_DISABLE': '1', 'MOZ_DISABLE_NONLOCAL_CONNECTIONS': '1'},
            'firefox')


def Chromium(url, scratch):
    # No offer to translate the German page, whose bar would take the focus.
    profile = scratch / 'chromium' / 'Default'
    profile.mkdir(parents=True)
    (profile / 'Preferences').write_text(json.dumps({'translate': {'enabled': False}}))
    sandbox = ['--no-sandbox'] if os.geteuid() == 0 else []  # its sandbox refuses to run as root
    return (['/usr/bin/chromium', *sandbox, '--force-renderer-accessibility', '--no-first-run',
             '--no-default-browser-check', '--disable-background-networking', '--disable-component-update',
             '--disable-sync', '--disable-extensions', '--password-store=basic', '--window-position=0,0',
             '--window-size=1400,700', f'--user-data-dir={scratch / "chromium"}', url],
            {'ACCESSIBILITY_ENABLED': '1'}, 'chromium')


BROWSERS = {'firefox': Firefox, 'chromium': Chromium}


def Run(browser, site, root, log):
    with OrcaRunning(root, log, '--no-say-all-on-load') as speech, SiteServer(site) as server:
        command, environment, windowClass = BROWSERS[browser](server.url, pathlib.Path(root))
        # Orca is up before the browser, as it is for a blind user.
        with Started(command, log, **environment):
            # A browser maps and unmaps windows of its own at start: the
            # focus goes to one that stays.
            def Focused():
                return subprocess.run(['timeout', '10', 'xdotool', 'search', '--sync', '--onlyvisible', '--class',
                                       windowClass, 'windowfocus', '--sync'], stderr=log).returncode == 0
            if not Until(Focused, 40):
                raise NotStarted('the window did not appear')
            barFound = browser == 'firefox' or ORCA >= 48
            return Listen(speech, [step for step in STEPS if step is not STATUS_BAR or (barFound and ORCA < 48)] +
                          [LAST_STATUS_BAR] * barFound)


Main(lambda root, log: Run(sys.argv[1], sys.argv[2], root, log), f'orca-{sys.argv[1]}.log')
