"""The program's .wasm as the page preloads it, in Chromium (headless, through
its DevTools protocol; a first visit and one through the program's worker)
and in WebKit (WebKitGTK's MiniBrowser on the X
display it is given, its console written to its output): each first visit
asks the server for the .wasm once before the program starts its offline
copy, the program starts, and the console stays free of warnings and errors
until well past the time in which a browser expects a preload to be used.

Usage: PreloadTest.py SITE"""
import glob
import os
import pathlib
import sys
import tempfile
import time

from BrowserProcess import EndBy, ProcessGroup
from Cdp import Chromium
from SiteServer import SiteServer

UNUSED_PRELOAD_WAIT = 5  # seconds after the load; browsers warn of an unused preload after 3
WORKER = '/service-worker.js'  # asked for once the program runs


def Started(server):
    """The paths asked for up to the program's start, or None before it."""
    for index, path in enumerate(server.requests):
        if path.startswith(WORKER):
            return server.requests[:index]
    return None


# Resolves once the program's worker has taken over the page's scope.
WorkerActive = """new Promise(done => {
    const poll = () => navigator.serviceWorker.getRegistration()
        .then(found => found?.active ? done(true) : setTimeout(poll, 20));
    poll();
})"""


def InChromium(server):
    """The first visit, and a repeat visit that the program's worker serves."""
    said = []
    with Chromium() as browser:
        page = browser.Page()
        for domain in ('Page', 'Log', 'Runtime'):
            page.Send(f'{domain}.enable')
        for visit in ('first visit', 'repeat visit'):
            since = len(page.events)
            page.Send('Page.navigate', url=server.url)
            page.WaitFor('Page.loadEventFired', since=since)
            time.sleep(UNUSED_PRELOAD_WAIT)
            said += [f'{visit}: {entry["level"]}: {entry["text"]}'
                     for entry in (event['entry'] for event in page.Events('Log.entryAdded', since))
                     if entry['level'] in ('warning', 'error')]
            said += [f'{visit}: console.{event["type"]}: ' + ' '.join(str(arg.get('value')) for arg in event['args'])
                     for event in page.Events('Runtime.consoleAPICalled', since)
                     if event['type'] in ('warning', 'error', 'assert')]
            page.Evaluate(WorkerActive)
    return said


def InWebKit(server):
    """A first visit in the MiniBrowser, which writes its console to its output."""
    browser = glob.glob('/usr/lib/*/webkit2gtk-4.1/MiniBrowser')[0]
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryFile('w+') as log:
        with ProcessGroup([browser, '--enable-write-console-messages-to-stdout=true', server.url], log,
                          env=dict(os.environ, HOME=home)):
            for _ in range(200):
                if Started(server) is not None:
                    break
                time.sleep(0.05)
            time.sleep(UNUSED_PRELOAD_WAIT)
        log.seek(0)
        return [line for line in log.read().splitlines()
                if 'CONSOLE' in line and (' WARN ' in line or ' ERROR ' in line)]


Browsers = [('Chromium', InChromium), ('WebKit', InWebKit)]


def main(site):
    EndBy(100)
    checks = []  # (what, failure or None)
    for name, visit in Browsers:
        with SiteServer(pathlib.Path(site)) as server:
            said = visit(server)
            before = Started(server)
        checks.append((f'{name}: started', None if before is not None else server.requests))
        wasm = [path for path in before or [] if path.endswith('.wasm')]
        checks.append((f'{name}: the .wasm asked for once before the start', None if len(wasm) == 1 else before))
        checks.append((f'{name}: console', said or None))
    failures = [f'{what}: {failure}' for what, failure in checks if failure is not None]
    for failure in failures:
        print(failure)
    print(f'{len(checks) - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
