"""The site in Firefox ESR, headless, driven through its own WebDriver BiDi
with real pointer and key actions: the window appears at 100 %, the digit
clicks, Space and Enter, the reset by Alt+W and by Wiederholen, the close by
Alt+C and by Schließen (and in a tab of its own, which stays open), the
window scaled to a tablet's portrait viewport with its lines whole, and no
console error.

Usage: FirefoxTest.py SITE"""
import base64
import json
import os
import pathlib
import sys
import tempfile
import time

import websocket

from BrowserProcess import EndBy, ProcessGroup
from ClickCases import Behind, CentreScript, CheckBevels, CheckEditBorders, CheckFit, CheckWindow, EndedScript, Report, ScriptError, WaitScript, WebDriverKeys
from SiteServer import SiteServer

# A fresh profile that shows no first-run or home page and starts no
# network work: no updates, telemetry, remote settings, safe browsing,
# captive portal or connectivity checks, prefetching or plug-in downloads.
Prefs = {
    'app.normandy.enabled': False,
    'app.update.disabledForTesting': True,
    'browser.aboutwelcome.enabled': False,
    'browser.newtabpage.enabled': False,
    'browser.region.network.url': '',
    'browser.safebrowsing.downloads.remote.enabled': False,
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'browser.safebrowsing.provider.mozilla.updateURL': '',
    'browser.search.update': False,
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.startup.page': 0,
    'browser.topsites.contile.enabled': False,
    'datareporting.healthreport.uploadEnabled': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'extensions.getAddons.cache.enabled': False,
    'extensions.systemAddon.update.enabled': False,
    'extensions.update.enabled': False,
    'media.gmp-manager.url': '',
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'network.dns.disablePrefetch': True,
    'network.predictor.enabled': False,
    'network.prefetch-next': False,
    'network.trr.mode': 5,
    'services.settings.server': 'data:,#remote-settings-dummy/v1',
    'startup.homepage_welcome_url': 'about:blank',
    'toolkit.telemetry.reportingpolicy.firstRun': False,
}

class Firefox:
    """A BiDi session with the browser, and the page's side of the checks of
    ClickCases: scripts, pointer and keys in one tab."""

    def __init__(self, process, profile):
        server = profile / 'WebDriverBiDiServer.json'
        for _ in range(600):
            if process.poll() is not None:
                raise RuntimeError(f'firefox-esr ended with {process.returncode}')
            if server.exists() and server.stat().st_size:
                break
            time.sleep(0.05)
        port = json.loads(server.read_text())['ws_port']
        self.Socket = websocket.create_connection(f'ws://127.0.0.1:{port}/session', suppress_origin=True, timeout=30)
        self.Counter = 0
        self.Errors = []
        self.Send('session.new', capabilities={})
        self.Send('session.subscribe', events=['log.entryAdded'])
        # The first window's tab has no focus in headless mode, so that its
        # buttons take no key; a new tab has.
        self.Context = self.Send('browsingContext.create', type='tab')['context']

    def Send(self, method, **params):
        self.Counter += 1
        self.Socket.send(json.dumps({'id': self.Counter, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.Socket.recv())
            if message.get('type') == 'event':
                if message['params'].get('level') == 'error':
                    self.Errors.append(message['params'].get('text'))
            elif message.get('id') == self.Counter:
                if message['type'] == 'error':
                    raise ScriptError(f"{method}: {message['error']}: {message.get('message')}")
                return message['result']

    def Open(self, url, width, height):
        self.Send('browsingContext.setViewport', context=self.Context, viewport={'width': width, 'height': height})
        for address in (Behind, url):
            self.Send('browsingContext.navigate', context=self.Context, url=address, wait='complete')

    def Call(self, script, *arguments):
        values = [{'type': 'string', 'value': value} if isinstance(value, str) else
                  {'type': 'boolean', 'value': value} for value in arguments]
        result = self.Send('script.callFunction', functionDeclaration=script, arguments=values, awaitPromise=True,
                           target={'context': self.Context})
        if result['type'] == 'exception':
            raise ScriptError(result['exceptionDetails']['text'])
        return json.loads(result['result']['value'])

    def Act(self, source):
        self.Send('input.performActions', context=self.Context, actions=[source])

    def Click(self, id):
        x, y = self.Call(CentreScript, id)
        self.Act({'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                  'actions': [{'type': 'pointerMove', 'x': x, 'y': y}, {'type': 'pointerDown', 'button': 0},
                              {'type': 'pointerUp', 'button': 0}]})

    def Press(self, key, alt=False):
        keys = [WebDriverKeys['Alt']] * alt + [WebDriverKeys.get(key, key)]
        self.Act({'type': 'key', 'id': 'keyboard',
                  'actions': [{'type': 'keyDown', 'value': key} for key in keys] +
                             [{'type': 'keyUp', 'value': key} for key in reversed(keys)]})

    def Screenshot(self, path):
        path.write_bytes(base64.b64decode(self.Send('browsingContext.captureScreenshot', context=self.Context)['data']))

    def Close(self):
        self.Send('browser.close')


def Profile(folder, prefs=None):
    """A new Firefox profile in folder with these preferences (by default the tests' own)."""
    folder.mkdir()
    (folder / 'user.js').write_text(''.join(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n'
                                            for name, value in (prefs or Prefs).items()))
    return folder


def KeepsItsTab(browser, url):
    """Alt+C in a tab that has shown nothing but the site, where the page
    could close itself, ends the program and leaves the tab and the browser:
    the page says so, with its restart focused."""
    browser.Context = browser.Send('browsingContext.create', type='tab')['context']
    browser.Send('browsingContext.navigate', context=browser.Context, url=url, wait='complete')
    if not browser.Call(WaitScript, False):
        return ['tab of its own: the window did not appear']
    browser.Press('c', alt=True)
    if not browser.Call(WaitScript, True):
        return ['tab of its own: Alt+C did not end the program']
    time.sleep(0.5)  # a close would take the tab by now
    if browser.Context not in (tab['context'] for tab in browser.Send('browsingContext.getTree')['contexts']):
        return ['tab of its own: Alt+C closed the tab']
    ended = browser.Call(EndedScript)
    expected = {'form': False, 'ended': True, 'text': 'Trinärzahlen ist beendet.', 'focus': 'Restart'}
    return [] if ended == expected else [f'tab of its own: {ended} instead of {expected}']


def main(site):
    EndBy(100)
    with tempfile.TemporaryDirectory() as scratch, SiteServer(site) as server:
        profile = Profile(pathlib.Path(scratch) / 'profile')
        # Connections off this machine refused, which also makes the remote
        # settings take the dummy server above; a home of its own, which the
        # browser's caches and downloads folder go to.
        environment = dict(os.environ, HOME=scratch, MOZ_CRASHREPORTER_DISABLE='1',
                           MOZ_DISABLE_NONLOCAL_CONNECTIONS='1')
        command = ['firefox-esr', '--headless', '--no-remote', '--remote-debugging-port=0', '-profile', str(profile)]
        with open(pathlib.Path(scratch) / 'firefox.log', 'w+') as log, \
                ProcessGroup(command, log, env=environment) as process:
            browser = Firefox(process, profile)
            # Just the window's size: it stands at 100 %.
            browser.Open(server.url, 1305, 465)
            failures = CheckWindow(browser, 1.0, pathlib.Path('Firefox.png').resolve())
            failures += KeepsItsTab(browser, server.url)
            # A tablet's portrait viewport: the window at 768 / 1305 = 0.589, its bevels and borders whole.
            browser.Open(server.url, 768, 1024)
            browser.Call(WaitScript, False)
            failures += CheckFit(browser, 768 / 1305) + CheckBevels(browser) + CheckEditBorders(browser)
            failures += [f'console: {error}' for error in browser.Errors]
            browser.Close()
            process.wait(10)
    return Report(failures)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
