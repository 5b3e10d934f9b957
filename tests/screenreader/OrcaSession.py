"""Orca, Debian's screen reader, with all it needs, for a test that listens to
what it says: the accessibility bus, Speech Dispatcher into libao's null
driver, Orca with its debug log, in a home of the test's own. Keys go in
through XTest, Orca's words come out of its debug log. Run inside an X server
started with -noreset and inside dbus-run-session."""
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib
from Xlib import X, display

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = '/usr/bin/python3'
# Orca 43 ends its start-up with the first line, Orca 48 with the second.
READY = re.compile(r'ORCA: Starting registry|ORCA: Starting Atspi main event loop')
# An utterance, followed by the voice it is spoken in.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\[?\{.*)?$")

# Orca's own commands that only read what is there: a busy Orca may answer
# from what it knew before its last events, so a user who asks again hears
# the news. These are asked up to three times.
QUERIES = {'KP_Enter', 'Insert+KP_Enter'}
ASKED_AT_MOST = 3
# How long Orca has to say a step's words; the first step's wait includes
# the program's start.
SAID_WITHIN = 10
STARTED_WITHIN = 40


class Speech:
    """Orca's debug log, read as Orca writes it."""

    def __init__(self, path):
        self.path = path
        self.read = 0
        self.ready = False
        self.utterances = []

    def Update(self):
        written = b''
        with contextlib.suppress(FileNotFoundError), open(self.path, 'rb') as log:
            log.seek(self.read)
            written = log.read()
        complete = written[:written.rfind(b'\n') + 1]
        self.read += len(complete)
        for line in complete.decode('utf-8', errors='replace').splitlines():
            self.ready = self.ready or bool(READY.search(line))
            said = UTTERANCE.search(line)
            if said:
                self.utterances.append(said.group(1))

    def Until(self, probe, seconds):
        """Reads on until probe() is true; False after the time."""
        return Until(lambda: self.Update() or probe(), seconds)

    def Quiet(self, seconds=0.6, longest=5):
        """Waits until Orca has said nothing new for a while."""
        deadline = time.monotonic() + longest
        count, since = len(self.utterances), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < seconds:
            time.sleep(0.05)
            self.Update()
            if len(self.utterances) != count:
                count, since = len(self.utterances), time.monotonic()


@contextlib.contextmanager
def Started(command, log, **environment):
    """Runs command, its output into log, and ends it on leaving."""
    process = subprocess.Popen(command, env={**os.environ, **environment}, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    try:
        yield process
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                print(f'{command[0]} did not end on SIGTERM', file=sys.stderr)
                process.kill()
                process.wait()


def Until(probe, seconds=20):
    deadline = time.monotonic() + seconds
    while not probe():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def SessionBusHas(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'NameHasOwner',
                          GLib.Variant('(s)', (name,)), None, Gio.DBusCallFlags.NONE, -1)
    return reply.unpack()[0]


def PrivateHome(root):
    """A home of the test's own: Orca's settings, Speech Dispatcher's socket,
    libao's null driver; no dconf writes."""
    home = os.path.join(root, 'home')
    runtime = os.path.join(root, 'runtime')
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    with open(os.path.join(home, '.libao'), 'w') as libao:
        libao.write('default_driver=null\n')
    os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, '.config'),
                      XDG_DATA_HOME=os.path.join(home, '.local', 'share'),
                      XDG_CACHE_HOME=os.path.join(home, '.cache'), GSETTINGS_BACKEND='memory',
                      SPEECHD_ADDRESS='unix_socket:' + os.path.join(runtime, 'speechd.sock'))
    return runtime


def Listen(speech, steps):
    """Sends each step's keys and checks what Orca says to them. A step is
    what the user does, the keys, what Orca must say in the step's
    utterances (joined by " | "), and what it must not. The keys are
    XTest key names, or what the user does otherwise (a function)."""
    failures = []
    for step, keys, expected, wrong in steps:
        query = not callable(keys) and bool(keys) and set(keys) <= QUERIES
        for asked in range(1, (ASKED_AT_MOST if query else 1) + 1):
            start = len(speech.utterances)
            if callable(keys):
                keys()
            elif keys:
                subprocess.run(['xdotool', 'key', '--delay', '80'] + keys, check=True)

            def Said():
                return ' | '.join(speech.utterances[start:])

            heard = speech.Until(lambda: re.search(expected, Said()), SAID_WITHIN if keys else STARTED_WITHIN)
            speech.Quiet(0.6 if keys else 2)
            heard = heard and not (wrong and re.search(wrong, Said()))
            if heard:
                break
        again = f' (asked {asked} times)' if asked > 1 else ''
        print(f'{"ok  " if heard else "FAIL"} {step}{again}: {Said()}')
        if not heard:
            failures.append(f'{step}: expected /{expected}/' + (f', not /{wrong}/' if wrong else ''))
    return failures


def FocusRootWindow():
    """Gives the X focus to the root window. Orca 48 grabs its keys on the
    window that has the X focus when it sets them up; on a fresh X server that
    is no window at all (PointerRoot), so every grab fails, and a browser that
    Orca takes up before its window has the focus gets its keys (KP_Enter)
    until Orca sets them up again. A grab on the root window holds in every
    window."""
    server = display.Display()
    server.set_input_focus(server.screen().root, X.RevertToPointerRoot, X.CurrentTime)
    server.sync()
    server.close()


class NotStarted(Exception):
    """What did not start, which fails the test."""


@contextlib.contextmanager
def OrcaRunning(root, log, *options):
    """Starts the accessibility bus, Speech Dispatcher and Orca, with the
    options of StartOrca.py; yields Orca's speech once Orca is up."""
    runtime = PrivateHome(root)
    FocusRootWindow()
    socket = os.path.join(runtime, 'speechd.sock')
    speech = Speech(os.path.join(root, 'orca.log'))
    with Started(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'], log):
        if not Until(lambda: SessionBusHas('org.a11y.Bus')):
            raise NotStarted('the accessibility bus did not start')
        with Started(['speech-dispatcher', '--run-single', '--timeout', '0', '--config-dir', HERE,
                      '--communication-method', 'unix_socket', '--socket-path', socket,
                      '--log-dir', root, '--log-level', '2'], log):
            if not Until(lambda: os.path.exists(socket)):
                raise NotStarted('Speech Dispatcher did not start')
            with Started([PYTHON, os.path.join(HERE, 'StartOrca.py'), '--debug-file=' + speech.path, *options], log):
                if not speech.Until(lambda: speech.ready, 30):
                    raise NotStarted('Orca did not start')
                yield speech


def Main(run, kept='orca-debug.log'):
    """Runs run(root, log) in a scratch folder, which returns the failures;
    reports them with the processes' output, keeps Orca's debug log in the
    working directory as kept, and exits."""
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, 'processes.log'), 'w+') as log:
            try:
                failures = run(root, log)
            except NotStarted as failure:
                failures = [str(failure)]
            if failures:
                log.seek(0)
                sys.stderr.write(log.read())
        if failures and os.path.exists(os.path.join(root, 'orca.log')):
            shutil.copy(os.path.join(root, 'orca.log'), kept)
            print(f"Orca's debug log: {os.path.abspath(kept)}")
    print(f'{time.monotonic() - started:.1f} s')
    for failure in failures:
        print('not said:', failure)
    sys.exit(1 if failures else 0)
