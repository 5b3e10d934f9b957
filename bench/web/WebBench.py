"""The browser version against its floor, a bare page of the same toolchain,
in one headless Chromium: the program's page and the floor's alternately, each
opened from the other in the same tab; first their loads, then their clicks.
With a faces floor (the bare page with a text in each of the window's faces,
served as the program serves them), its loads too, and the loads' rows
against it. Prints rows for bench/run's table.

    WebBench.py RUNS PROGRAM_SITE FLOOR_SITE [FACES_FLOOR_SITE]

- page ready: from the navigation's start to the presentation of the first
  frame that draws text or an image, Chromium's first contentful paint; each
  page's only content is its form. A first visit finds the browser's cache
  and the origin's storage empty; the repeat visit comes after it, with what
  the first left: the HTTP cache, and the program's service worker with its
  cache.
- click handler in place: from the navigation's start to the moment the
  button's click handler is added, on the first visit.
- first working click: from the navigation's start to the first moment at
  which a click on the button shown takes effect: the later of page ready
  and the handler in place (the program's page keeps a click on its window
  that comes before the program runs, and hands it on then).
- click to frame: from the mouse release's input event to the presentation of
  the frame that shows its effect (Chromium's EventLatency), at the 60 Hz that
  headless Chromium presents frames at; the median of a few clicks on one
  button after a first visit.
- click on main thread: that event's handling on the page's main thread (its
  RendererMainProcessing stage): the mouseup and click handlers, and any
  layout they force.
- page ready on slow 3G: the first visit's, on a line of 2 s latency and
  50 kB/s each way (Chromium's network emulation).
- site: every file but the fonts and the one-file page, each compressed with
  gzip at level 9; the one-file page's size apart.
"""
import contextlib
import gzip
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from Cdp import Chromium  # noqa: E402
from SiteServer import SiteServer  # noqa: E402

CLICKS = 5  # per load
SETTLE = 0.3  # seconds after a load, its service worker installed, before the next step
BUTTONS = ('DigitButton0', 'Button1')  # the program's, the floor's
SLOW_LATENCY, SLOW_BYTES_PER_S = 2000, 50_000  # a slow 3G line
ONE_FILE = 'Trinaerzahlen.html'
# The time since the navigation's start at which a click listener is first
# added to the button that the benchmark clicks.
FirstClickableScript = '''(() => {
    const add = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type, ...rest) {
        if (type === 'click' && ['%s', '%s'].includes(this.id) && window.FirstClickable === undefined)
            window.FirstClickable = performance.now();
        return add.call(this, type, ...rest);
    };
})()''' % BUTTONS
# The program registers its worker once it runs: waits for it to take over,
# or returns at once where there is no program.
WorkerScript = '''new Promise(done => {
    const poll = tries => navigator.serviceWorker.getRegistration()
        .then(found => found?.active || !tries ? done() : setTimeout(() => poll(tries - 1), 20));
    poll(document.getElementById('Form1') ? 150 : 0);
})'''


def Event(page, method, predicate):
    """The first event of that method so far, or from now on, that satisfies the predicate."""
    for params in page.Events(method):
        if predicate(params):
            return params
    return page.WaitFor(method, predicate)


def Load(page, url):
    """Navigates to the page; its page-ready time in ms, once it has loaded and its service worker, if any, is ready."""
    page.events.clear()
    loader = page.Send('Page.navigate', url=url)['loaderId']
    painted = Event(page, 'Page.lifecycleEvent',
                    lambda event: event['loaderId'] == loader and event['name'] == 'firstContentfulPaint')
    metrics = {metric['name']: metric['value'] for metric in page.Send('Performance.getMetrics')['metrics']}
    Event(page, 'Page.loadEventFired', lambda event: True)
    page.Evaluate(WorkerScript)
    time.sleep(SETTLE)
    return (painted['timestamp'] - metrics['NavigationStart']) * 1000


def FirstClickable(page):
    """When the button's click handler came, in ms since the navigation's start."""
    return page.Evaluate('window.FirstClickable')


def SlowVisit(page, url):
    """A first visit on a slow line: 2 s latency, 50 kB/s each way."""
    page.Send('Network.emulateNetworkConditions', offline=False, latency=SLOW_LATENCY,
              downloadThroughput=SLOW_BYTES_PER_S, uploadThroughput=SLOW_BYTES_PER_S)
    try:
        return FirstVisit(page, url)
    finally:
        page.Send('Network.emulateNetworkConditions', offline=False, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)


def FirstVisit(page, url):
    page.Send('Network.clearBrowserCache')
    page.Send('Storage.clearDataForOrigin', origin=url.rstrip('/'), storageTypes='service_workers,cache_storage')
    return Load(page, url)


def Clicks(page, button):
    """Clicks the button; each click's (to frame, on main thread) in ms."""
    x, y = page.Evaluate(f'(box => [box.x + box.width / 2, box.y + box.height / 2])'
                         f'(document.getElementById("{button}").getBoundingClientRect())')
    page.Send('Tracing.start', traceConfig={'includedCategories': ['input']}, transferMode='ReportEvents')
    for _ in range(CLICKS):
        page.Click(x, y)
        time.sleep(0.1)  # each its own frame
    page.Send('Tracing.end')
    Event(page, 'Tracing.tracingComplete', lambda event: True)
    trace = [event for chunk in page.Events('Tracing.dataCollected') for event in chunk['value']]
    # An EventLatency and its stages are nested async slices of one id.
    open_slices, latencies = {}, []
    for event in trace:
        if event.get('cat') != 'cc,benchmark,input,input.scrolling' or event['ph'] not in 'be':
            continue
        slices = open_slices.setdefault(event['id2']['local'], [])
        if event['ph'] == 'b':
            slices.append(event)
            continue
        begun = slices.pop()
        if begun['name'] == 'RendererMainProcessing' and slices:
            slices[0]['MainMs'] = (event['ts'] - begun['ts']) / 1000
        elif begun['name'] == 'EventLatency' and begun['args']['event_latency']['event_type'] == 'MOUSE_RELEASED':
            latencies.append(((event['ts'] - begun['ts']) / 1000, begun['MainMs']))
    if len(latencies) != CLICKS:
        raise RuntimeError(f'{len(latencies)} of {CLICKS} clicks on {button} traced')
    return latencies


def SiteSizes(site):
    """Each file's gzip size in bytes, the fonts aside, largest first."""
    sizes = {str(path.relative_to(site)): len(gzip.compress(path.read_bytes(), compresslevel=9, mtime=0))
             for path in sorted(site.rglob('*'))
             if path.is_file() and path.parent.name != 'fonts' and path.name != ONE_FILE}
    return dict(sorted(sizes.items(), key=lambda item: -item[1]))


def Row(measure, program, floor, ratio):
    print(f'{measure:<32} {program:12.1f} {floor:12.1f} {ratio:8.2f}')


def TimeRow(measure, program, floor):
    """Medians, and the median of each run's ratio to the floor run beside it."""
    Row(measure, statistics.median(program), statistics.median(floor),
        statistics.median(mine / bare for mine, bare in zip(program, floor)))


def main():
    runs = int(sys.argv[1])
    sites = [pathlib.Path(site) for site in sys.argv[2:5]]
    first, clickable, working, repeat, slow = ([[] for _ in sites] for _ in range(5))
    to_frame, on_main = ([], []), ([], [])
    with Chromium() as browser, contextlib.ExitStack() as stack:
        servers = [stack.enter_context(SiteServer(site)) for site in sites]
        page = browser.Page()
        for domain in ('Page', 'Network', 'Performance'):
            page.Send(f'{domain}.enable')
        page.Send('Page.setLifecycleEventsEnabled', enabled=True)
        page.Send('Page.addScriptToEvaluateOnNewDocument', source=FirstClickableScript)
        for server in servers:  # the first load of each warms the browser: not counted
            FirstVisit(page, server.url)
        for _ in range(runs):
            for index, server in enumerate(servers):
                first[index].append(FirstVisit(page, server.url))
                clickable[index].append(FirstClickable(page))
                working[index].append(max(first[index][-1], clickable[index][-1]))
            for index, server in enumerate(servers):
                repeat[index].append(Load(page, server.url))
        for _ in range(max(1, runs // 5)):  # each about ten seconds
            for index, server in enumerate(servers):
                slow[index].append(SlowVisit(page, server.url))
        # Tracing slows the loads after it: the clicks come last.
        for _ in range(runs):
            for index, server in enumerate(servers[:2]):
                FirstVisit(page, server.url)
                clicks = Clicks(page, BUTTONS[index])
                to_frame[index].append(statistics.median(frame for frame, _ in clicks))
                on_main[index].append(statistics.median(main for _, main in clicks))
    for floor in range(1, len(sites)):
        against = '' if floor == 1 else ', faces'
        TimeRow(f'page ready in Chromium{against} (ms)', first[0], first[floor])
        TimeRow(f'click handler in place{against} (ms)', clickable[0], clickable[floor])
        TimeRow(f'first working click{against} (ms)', working[0], working[floor])
        TimeRow(f'page ready from cache{against} (ms)', repeat[0], repeat[floor])
        TimeRow(f'page ready on slow 3G{against} (ms)', slow[0], slow[floor])
    TimeRow('click to frame in Chromium (ms)', *to_frame)
    TimeRow('click on main thread (ms)', *on_main)
    sizes = [SiteSizes(site) for site in sites[:2]]
    totals = [sum(size.values()) / 1000 for size in sizes]
    Row('site gzip -9, no fonts (kB)', *totals, totals[0] / totals[1])
    one_file = sites[0] / ONE_FILE
    if one_file.exists():
        print(f'(the one-file page {ONE_FILE}: {one_file.stat().st_size / 1000:.1f} kB, '
              f'gzip -9 {len(gzip.compress(one_file.read_bytes(), compresslevel=9, mtime=0)) / 1000:.1f} kB)')
    print('(site per file, gzip -9 bytes: ' + ', '.join(f'{name} {size}' for name, size in sizes[0].items()) + ')')


if __name__ == '__main__':
    main()
