"""The site as a school hosts it, in a real browser against a plain static
server of the test's own (DeployServer): files with dates a month old and no
cache headers, copied over by a new build all at once or half at a time,
truncated, missing, under a Content-Security-Policy, with another MIME type
for .wasm, at two paths beside another application's cache, opened from a
file, and the one-file page opened by double-click. A second build of the
program (its .wasm with one more custom section) is put together by the
site's own BuildSite.py.

Usage: DeploymentTest.py chromium|firefox|webkit SITE INPUTS.json BuildSite.py"""
import contextlib
import glob
import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.webkitgtk.options import Options

import FirefoxTest
from BrowserProcess import EndBy, ProcessGroup
from Cdp import CdpError, Chromium as ChromiumBrowser
from ClickCases import CentreScript, CheckWindow, Report, ScriptError
from DeployServer import DeployServer
from WebKitTest import FreePort, WebKitPage

MonthAgo = time.time() - 30 * 86400
# The Content-Security-Policy that the README offers to administrators.
AdvisedPolicy = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data:; "
                 "base-uri 'none'; form-action 'none'; object-src 'none'")
SchoolDefaultPolicy = "default-src 'self'"

# Waits for the program's window, run by the program (no longer busy), or
# for the page's word on why it cannot start.
VisitScript = '''async () => {
    const shown = id => document.getElementById(id)?.hidden === false;
    const running = () => shown('Form1') && !document.getElementById('Form1').hasAttribute('aria-busy');
    for (let tries = 0; tries < 500 && !running() && !shown('Failed'); ++tries)
        await new Promise(resolve => setTimeout(resolve, 20));
    const names = [...document.scripts].map(script => script.src.split('/').pop());
    return JSON.stringify({ready: running(), reason: shown('Failed') ? document.getElementById('Reason').textContent : '',
                           loader: names.find(name => name.startsWith('trinaerzahlen.')) || ''});
}'''

# Waits for the page's worker to settle, none installing or waiting, and
# for a cache if one is expected; the caches of the origin then.
SettledScript = '''async (expected) => {
    for (let tries = 0; tries < 250; ++tries) {
        const registration = await navigator.serviceWorker.getRegistration();
        if (registration && !registration.installing && !registration.waiting && registration.active &&
                (!expected || (await caches.keys()).includes(expected)))
            break;
        await new Promise(resolve => setTimeout(resolve, 40));
    }
    return JSON.stringify(await caches.keys());
}'''

ForeignCacheScript = '''async () => {
    const cache = await caches.open('physik-app-offline-v3');
    await cache.put('/physik/index.html', new Response('Physik'));
    return JSON.stringify(await caches.keys());
}'''


class Version:
    """A built site: its folder, its worker's version and its loader's file name."""

    def __init__(self, site):
        self.site = pathlib.Path(site).resolve()
        self.id = re.search(r"const Version = '(\w+)'", (self.site / 'service-worker.js').read_text())[1]
        self.loader = re.search(r'src="(trinaerzahlen\.\w+\.js)"', (self.site / 'index.html').read_text())[1]
        self.wasm = next(path for path in self.Files() if path.endswith('.wasm'))

    def Files(self):
        return sorted(str(path.relative_to(self.site)) for path in self.site.rglob('*') if path.is_file())


def SecondBuild(inputs, build_site, scratch):
    """The program rebuilt: its .wasm with a custom section more, the site put together anew."""
    program = scratch / 'program'
    shutil.copytree(json.loads(pathlib.Path(inputs).read_text())['program'], program)
    payload = b'\x05build' + b'second'
    with open(program / 'trinaerzahlen.wasm', 'ab') as wasm:
        wasm.write(bytes([0, len(payload)]) + payload)
    subprocess.run([sys.executable, build_site, inputs, str(scratch / 'second'), '--program', str(program)], check=True)
    return Version(scratch / 'second')


def Upload(version, folder, chosen=lambda path: True):
    """Copies the chosen files of a build over a folder, as an unpacked zip
    leaves them: with the build's dates, here a month old."""
    for path in filter(chosen, version.Files()):
        target = folder / path
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(version.site / path, target)
        os.utime(target, (MonthAgo, MonthAgo))


def IsProgram(path):
    return path.startswith('trinaerzahlen.')


class Deployment:
    """The cases, each in a folder of its own on the server; failures collected."""

    def __init__(self, browser, server, root, prefix, first, second):
        self.browser, self.server, self.root, self.prefix = browser, server, root, prefix
        self.first, self.second = first, second
        self.failures = []

    def Folder(self, name):
        folder = self.root / self.prefix / name
        folder.mkdir(parents=True)
        return folder, f'{self.server.url}{self.prefix}/{name}/'

    def Visit(self, url):
        self.browser.Visit(url)
        return self.browser.Call(VisitScript)

    def Expect(self, what, state, version):
        expected = {'ready': True, 'reason': '', 'loader': version.loader}
        if state != expected:
            self.failures.append(f'{what}: {state}, not {expected}')

    def ExpectReason(self, what, state, words):
        if state['ready'] or not all(word in state['reason'] for word in words):
            self.failures.append(f'{what}: {state}, not a reason with {words}')

    def Settled(self, url='', version=None):
        return self.browser.Call(SettledScript, f'trinaerzahlen:{url}:{version.id}' if version else '')

    def Installed(self, what, url, version):
        """Waits for the page's worker to settle on the version."""
        if f'trinaerzahlen:{url}:{version.id}' not in self.Settled(url, version):
            self.failures.append(f'{what}: {version.id} not installed at {url}')

    def Offline(self, what, url, version):
        self.server.down = True
        try:
            self.Expect(f'{what}, offline', self.Visit(url), version)
        finally:
            self.server.down = False

    def WithinTwoVisits(self, what, url, version):
        """The version at the first visit, or once its worker has settled, at the second."""
        state = self.Visit(url)
        if state.get('loader') != version.loader or not state['ready']:
            self.Settled(url, version)
            state = self.Visit(url)
        self.Expect(what, state, version)

    def Update(self):
        folder, url = self.Folder('update')
        Upload(self.first, folder)
        self.Expect('first visit', self.Visit(url), self.first)
        self.Installed('first visit', url, self.first)
        self.Expect('second visit', self.Visit(url), self.first)
        Upload(self.second, folder)
        self.WithinTwoVisits('after the upload', url, self.second)
        self.updated = url

    def HalfUpload(self, name, first_part, copying=None):
        """The first part of the second build uploaded, and the file being copied only half there."""
        folder, url = self.Folder(name)
        Upload(self.first, folder)
        self.Visit(url)
        self.Installed(name, url, self.first)
        Upload(self.second, folder, first_part)
        if copying:
            (folder / copying).write_bytes((folder / copying).read_bytes()[:40000])
        for visit in ('first', 'second'):
            self.Expect(f'{name}, half uploaded, {visit} visit', self.Visit(url), self.first)
            time.sleep(1)  # for the page to ask for the new worker, which must not take over
            self.Settled()
        self.Offline(f'{name}, half uploaded', url, self.first)
        Upload(self.second, folder)
        self.WithinTwoVisits(f'{name}, uploaded', url, self.second)

    def Truncated(self):
        folder, url = self.Folder('truncated')
        Upload(self.second, folder)
        wasm = next(folder.glob('trinaerzahlen.*.wasm'))
        wasm.write_bytes(wasm.read_bytes()[:40000])
        self.ExpectReason('truncated .wasm', self.Visit(url), ['beschädigt', 'neu'])
        time.sleep(1)  # the worker's install, had it taken the file
        own = [name for name in self.browser.Call('async () => JSON.stringify(await caches.keys())')
               if name.startswith(f'trinaerzahlen:{url}')]
        if own:
            self.failures.append(f'truncated .wasm: cached as {own}')
        Upload(self.second, folder)
        self.WithinTwoVisits('truncated .wasm, fixed', url, self.second)

    def Missing(self):
        folder, url = self.Folder('missing')
        Upload(self.second, folder, lambda path: not path.endswith('.wasm'))
        self.ExpectReason('missing .wasm', self.Visit(url), ['fehlt'])
        folder, url = self.Folder('missing-loader')
        Upload(self.second, folder, lambda path: not (IsProgram(path) and path.endswith('.js')))
        self.ExpectReason('missing loader', self.Visit(url), ['fehlt'])

    def Policy(self):
        folder, url = self.Folder('policy')
        Upload(self.first, folder)
        self.server.policy = SchoolDefaultPolicy
        try:
            self.ExpectReason('server policy without WebAssembly', self.Visit(url),
                              ['Content-Security-Policy', "'wasm-unsafe-eval'"])
            self.server.policy = AdvisedPolicy
            self.WithinTwoVisits("server policy with 'wasm-unsafe-eval'", url, self.first)
        finally:
            self.server.policy = None
        self.WithinTwoVisits('server policy taken away', url, self.first)

    def WrongType(self):
        folder, url = self.Folder('octet-stream')
        Upload(self.first, folder)
        self.server.wasm_type = 'application/octet-stream'
        try:
            self.Expect('.wasm as application/octet-stream', self.Visit(url), self.first)
            # Where the test reads the console: the fallback is noted there.
            said = self.browser.Console() if hasattr(self.browser, 'Console') else None
            if said is not None and not any('application/wasm' in line for line in said):
                self.failures.append(f'.wasm as application/octet-stream: console {said}')
        finally:
            self.server.wasm_type = 'application/wasm'

    def TwoCopies(self):
        copies = [self.Folder(name) for name in ('mathe/trinaer', 'klasse6/trinaer')]
        for folder, url in copies:
            Upload(self.first, folder)
            self.Visit(url)
            self.Installed(f'copy at {url}', url, self.first)
        self.browser.Call(ForeignCacheScript)
        (_, kept), (updated_folder, updated) = copies
        Upload(self.second, updated_folder)
        self.WithinTwoVisits('the copy updated', updated, self.second)
        names = self.Settled(updated, self.second)
        expected = {'physik-app-offline-v3': True, f'trinaerzahlen:{kept}:{self.first.id}': True,
                    f'trinaerzahlen:{updated}:{self.first.id}': False, f'trinaerzahlen:{updated}:{self.second.id}': True}
        actual = {name: name in names for name in expected}
        if actual != expected:
            self.failures.append(f'caches after the update of one copy: {names}')
        self.Offline('the other copy', kept, self.first)

    def FromFile(self, opens):
        """index.html by double-click: it says which file to open, or (where the browser allows it) runs."""
        state = self.Visit((self.first.site / 'index.html').as_uri())
        if not (opens and state['ready']):
            self.ExpectReason('index.html from a file', state, ['Trinaerzahlen.html'])

    def OneFile(self, scale, screenshot):
        self.browser.Visit((self.first.site / 'Trinaerzahlen.html').as_uri())
        self.failures += [f'Trinaerzahlen.html from a file: {failure}'
                          for failure in CheckWindow(self.browser, scale, screenshot)]

    def Served(self):
        """Every case on the server after the update, which comes first."""
        self.Offline('after the upload', self.updated, self.second)
        self.HalfUpload('page-first', lambda path: not IsProgram(path))
        self.HalfUpload('program-first', IsProgram)
        self.HalfUpload('wasm-copying', lambda path: True, copying=self.second.wasm)
        self.Truncated()
        self.Missing()
        self.Policy()
        self.WrongType()
        self.TwoCopies()


class ChromiumPage:
    """One tab of headless Chromium with the calls of ClickCases' pages."""

    def __init__(self, browser):
        self.page = browser.Page()
        for domain in ('Page', 'Runtime', 'Log'):
            self.page.Send(f'{domain}.enable')
        self.page.Send('Emulation.setFocusEmulationEnabled', enabled=True)
        self.page.Send('Emulation.setDeviceMetricsOverride', width=1400, height=700, deviceScaleFactor=1, mobile=False)

    def Visit(self, url):
        start = len(self.page.events)
        self.page.Send('Page.navigate', url=url)
        self.page.WaitFor('Page.loadEventFired', since=start, timeout=20)

    def Call(self, script, *arguments):
        try:
            return json.loads(self.page.Evaluate(f'({script})(...{json.dumps(arguments)})'))
        except CdpError as error:
            raise ScriptError(str(error)) from error

    def Click(self, id):
        self.page.Click(*self.Call(CentreScript, id))

    def Press(self, key, alt=False):
        key = {'Space': ' '}.get(key, key)
        if alt:
            self.page.Chord('Alt', key)
        else:
            self.page.Press(key)

    def Screenshot(self, path):
        path.write_bytes(self.page.Screenshot().png)

    def Console(self, since=0):
        """The console's warnings and errors, and the exceptions, since a count of events."""
        said = [f'console.{event["type"]}: ' + ' '.join(str(arg.get('value', arg.get('description')))
                                                        for arg in event['args'])
                for event in self.page.Events('Runtime.consoleAPICalled', since)
                if event['type'] in ('error', 'warning', 'assert')]
        said += [f'exception: {event["exceptionDetails"]["text"]}'
                 for event in self.page.Events('Runtime.exceptionThrown', since)]
        return said + [f'log {event["entry"]["source"]}: {event["entry"]["text"]}'
                       for event in self.page.Events('Log.entryAdded', since)
                       if event['entry']['level'] in ('error', 'warning')]


def Chromium(deployment_of, first):
    failures = []
    with ChromiumBrowser() as browser:
        page = ChromiumPage(browser)
        deployment = deployment_of(page)
        deployment.Update()
        failures += [f'console on a working update: {said}' for said in page.Console()]
        deployment.Served()
        deployment.FromFile(opens=False)
        deployment.OneFile(1.0, pathlib.Path('DeploymentChromium.png').resolve())
        failures += deployment.failures
    # A browser without WebAssembly: V8 without its compilers has none.
    with ChromiumBrowser(arguments=['--js-flags=--jitless']) as browser:
        deployment = deployment_of(ChromiumPage(browser))
        folder, url = deployment.Folder('jitless')
        Upload(first, folder)
        deployment.ExpectReason('no WebAssembly', deployment.Visit(url), ['kein WebAssembly'])
        failures += deployment.failures
    # Plain http on a school's server name: works, and tells the console that offline use needs HTTPS.
    with ChromiumBrowser(arguments=['--host-resolver-rules=MAP schule.test 127.0.0.1']) as browser:
        page = ChromiumPage(browser)
        deployment = deployment_of(page)
        folder, url = deployment.Folder('plain-http')
        Upload(first, folder)
        deployment.Expect('plain http', deployment.Visit(url.replace('127.0.0.1', 'schule.test')), first)
        told = [said for said in page.Console() if 'HTTPS' in said]
        if len(told) != 1 or page.Call('async () => JSON.stringify(!!await navigator.serviceWorker?.getRegistration())'):
            failures.append(f'plain http: console {page.Console()}')
        failures += deployment.failures
    return failures


def Firefox(deployment_of, first):
    with tempfile.TemporaryDirectory() as scratch:
        profile = FirefoxTest.Profile(pathlib.Path(scratch) / 'profile')
        environment = dict(os.environ, HOME=scratch, MOZ_CRASHREPORTER_DISABLE='1',
                           MOZ_DISABLE_NONLOCAL_CONNECTIONS='1')
        command = ['firefox-esr', '--headless', '--no-remote', '--remote-debugging-port=0', '-profile', str(profile)]
        with open(pathlib.Path(scratch) / 'firefox.log', 'w+') as log, \
                ProcessGroup(command, log, env=environment) as process:
            browser = FirefoxTest.Firefox(process, profile)
            browser.Send('browsingContext.setViewport', context=browser.Context,
                         viewport={'width': 1305, 'height': 465})
            browser.Visit = lambda url: browser.Send('browsingContext.navigate', context=browser.Context, url=url,
                                                     wait='complete')
            deployment = deployment_of(browser)
            deployment.Update()
            failures = [f'console on a working update: {error}' for error in browser.Errors]
            deployment.Served()
            deployment.FromFile(opens=True)
            deployment.OneFile(1.0, pathlib.Path('DeploymentFirefox.png').resolve())
            browser.Close()
            process.wait(10)
    return failures + deployment.failures


def WebKit(deployment_of, first):
    options = Options()
    options.binary_location = glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser')[0]
    options.add_argument('--automation')
    port = FreePort()
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryFile('w+') as log, \
            ProcessGroup(['WebKitWebDriver', f'--port={port}'], log, env=dict(os.environ, HOME=home)):
        for _ in range(200):
            with contextlib.suppress(OSError):
                socket.create_connection(('127.0.0.1', port)).close()
                break
            time.sleep(0.05)
        driver = webdriver.Remote(command_executor=f'http://127.0.0.1:{port}', options=options)
        try:
            driver.set_window_size(1024, 768)
            page = WebKitPage(driver)
            page.Visit = driver.get
            deployment = deployment_of(page)
            deployment.Update()
            deployment.Served()
            deployment.FromFile(opens=False)
            deployment.OneFile(1024 / 1305, pathlib.Path('DeploymentWebKit.png').resolve())
        finally:
            driver.quit()
    return deployment.failures


def main(browser, site, inputs, build_site):
    EndBy(170)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        first = Version(site)
        second = SecondBuild(inputs, build_site, scratch)
        root = scratch / 'www'
        root.mkdir()
        with DeployServer(root) as server:
            browsers = iter(range(100))

            def DeploymentOf(page):  # each browser's cases in folders of their own
                return Deployment(page, server, root, str(next(browsers)), first, second)
            failures = {'chromium': Chromium, 'firefox': Firefox, 'webkit': WebKit}[browser](DeploymentOf, first)
    return Report(failures)


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
