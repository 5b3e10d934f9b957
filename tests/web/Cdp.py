"""Headless Chromium driven through its DevTools protocol: a browser on a fresh
profile, one WebSocket to it, and a session on its page that sends commands and
keeps every event it receives. Screenshots decode to pixels without PIL.

    with Chromium() as browser:
        page = browser.Page()
        page.Send('Page.enable')
        start = len(page.events)
        page.Send('Page.navigate', url=url)
        page.WaitFor('Page.loadEventFired', since=start)
"""
import base64
import itertools
import json
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

import websocket

# Modifier bits of Input.dispatchKeyEvent and Input.dispatchMouseEvent.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8

# key: (code, Windows virtual-key code, text it types)
_KEYS = {
    'Tab': ('Tab', 9, ''),
    'Enter': ('Enter', 13, '\r'),
    ' ': ('Space', 32, ' '),
    'Escape': ('Escape', 27, ''),
    'End': ('End', 35, ''),
    'Home': ('Home', 36, ''),
    'Backspace': ('Backspace', 8, ''),
    'Alt': ('AltLeft', 18, ''),
    'Shift': ('ShiftLeft', 16, ''),
    'Control': ('ControlLeft', 17, ''),
}


def _KeyOf(key):
    """The code, virtual-key code and typed text of a key named as KeyboardEvent.key names it."""
    if key in _KEYS:
        return _KEYS[key]
    if len(key) == 1 and key.isalnum():
        return (('Digit' if key.isdigit() else 'Key') + key.upper(), ord(key.upper()), key)
    raise ValueError(f'no key {key!r}')


class CdpError(Exception):
    """A command that the browser answered with an error, or no answer in time."""


class Session:
    """One attached target (a page, a worker): its commands and its events."""

    def __init__(self, browser, session_id):
        self._browser = browser
        self.id = session_id
        self.events = []  # (method, params) in the order received

    def Send(self, method, timeout=30, **params):
        """Sends a command and returns its result, raising CdpError on an error answer."""
        return self._browser.Send(method, timeout, self.id, **params)

    def Events(self, method, since=0):
        """The params of every event of that method received so far, or since a count of events (len(events))."""
        self._browser.Drain()
        return [params for name, params in self.events[since:] if name == method]

    def WaitFor(self, method, predicate=lambda params: True, timeout=10, since=None):
        """The first event of that method that satisfies the predicate, since a count of events (or from now on)."""
        start = len(self.events) if since is None else since
        deadline = time.monotonic() + timeout
        while True:
            for name, params in self.events[start:]:
                if name == method and predicate(params):
                    return params
            start = len(self.events)
            left = deadline - time.monotonic()
            if left <= 0:
                raise CdpError(f'no {method} within {timeout} s')
            self._browser.Receive(left)

    def Evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression in the page, awaited if it is a promise."""
        result = self.Send('Runtime.evaluate', timeout, expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise CdpError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def Until(self, expression, timeout=10):
        """Polls a JavaScript expression, also across a navigation, until it is truthy and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value, error = self.Evaluate(expression), ''
            except CdpError as failed:  # no page to evaluate in, or not yet
                value, error = None, f' ({failed})'
            if value:
                return value
            if time.monotonic() > deadline:
                raise CdpError(f'not within {timeout} s: {expression}{error}')
            time.sleep(0.02)

    def Click(self, x, y, modifiers=0):
        """Moves the mouse to a point of the viewport (CSS pixels) and clicks the left button there."""
        self.Send('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y, modifiers=modifiers)
        for kind in ('mousePressed', 'mouseReleased'):
            self.Send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                      buttons=1 if kind == 'mousePressed' else 0, clickCount=1, modifiers=modifiers)

    def Press(self, key, modifiers=0):
        """Presses and releases a key ('Tab', 'Enter', ' ', 'w', ...) as the keyboard does, with modifier bits held."""
        code, virtual_key, text = _KeyOf(key)
        if modifiers & (ALT | CTRL | META):
            text = ''  # a chord types nothing
        common = dict(key=key, code=code, windowsVirtualKeyCode=virtual_key, nativeVirtualKeyCode=virtual_key,
                      modifiers=modifiers)
        self.Send('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown', text=text, unmodifiedText=text,
                  **common)
        self.Send('Input.dispatchKeyEvent', type='keyUp', **common)

    def Chord(self, modifier_key, key):
        """Holds a modifier key ('Alt', 'Shift', 'Control') while pressing a key, as a user types Alt+W."""
        bit = {'Alt': ALT, 'Shift': SHIFT, 'Control': CTRL}[modifier_key]
        code, virtual_key, _ = _KeyOf(modifier_key)
        held = dict(key=modifier_key, code=code, windowsVirtualKeyCode=virtual_key, nativeVirtualKeyCode=virtual_key)
        self.Send('Input.dispatchKeyEvent', type='rawKeyDown', modifiers=bit, **held)
        self.Press(key, bit)
        self.Send('Input.dispatchKeyEvent', type='keyUp', modifiers=0, **held)

    def Screenshot(self, **params):
        """The viewport (or Page.captureScreenshot's clip) as decoded pixels."""
        result = self.Send('Page.captureScreenshot', format='png', **params)
        return Image(base64.b64decode(result['data']))


class Chromium:
    """Headless Chromium (or a window on the display) on a fresh profile in a temporary folder, both gone when
    it is closed."""

    def __init__(self, width=1400, height=800, arguments=(), headless=True):
        self._profile = tempfile.mkdtemp(prefix='chromium-')
        sandbox = ['--no-sandbox'] if os.geteuid() == 0 else []  # its sandbox refuses to run as root
        # setpriv: killed by the kernel should this process end without closing it (a test's time-out).
        command = ['setpriv', '--pdeathsig', 'KILL', '/usr/bin/chromium', *['--headless'] * headless, *sandbox, '--disable-gpu',
                   '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--disable-extensions', '--force-color-profile=srgb',
                   f'--window-size={width},{height}', f'--user-data-dir={self._profile}', '--remote-debugging-port=0',
                   *arguments, 'about:blank']
        self._process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, start_new_session=True)
        self._ids = itertools.count(1)
        self._answers = {}
        self._sessions = {}
        try:
            self._socket = websocket.create_connection(self._Endpoint(), suppress_origin=True)
        except BaseException:
            self.Close()
            raise

    def _Endpoint(self):
        """The browser's WebSocket address, once it has written it into the profile."""
        port_file = os.path.join(self._profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                raise CdpError(f'chromium ended with {self._process.returncode} before it listened')
            try:
                with open(port_file) as lines:
                    port, path = lines.read().split()
                return f'ws://127.0.0.1:{port}{path}'
            except (FileNotFoundError, ValueError):
                time.sleep(0.05)
        raise CdpError('chromium did not open its DevTools port within 30 s')

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.Close()

    def Page(self):
        """A session on the browser's first page, attached and ready for commands."""
        pages = [target for target in self.Send('Target.getTargets')['targetInfos'] if target['type'] == 'page']
        return self.Attach(pages[0]['targetId'])

    def Attach(self, target_id):
        """A session on any target by its id (Target.getTargets, Target.createTarget)."""
        session_id = self.Send('Target.attachToTarget', targetId=target_id, flatten=True)['sessionId']
        self._sessions[session_id] = Session(self, session_id)
        return self._sessions[session_id]

    def Send(self, method, timeout=30, session_id=None, **params):
        """Sends a command to the browser, or to an attached session, and returns its result."""
        message_id = next(self._ids)
        message = {'id': message_id, 'method': method, 'params': params}
        if session_id:
            message['sessionId'] = session_id
        self._socket.send(json.dumps(message))
        deadline = time.monotonic() + timeout
        while message_id not in self._answers:
            left = deadline - time.monotonic()
            if left <= 0:
                raise CdpError(f'no answer to {method} within {timeout} s')
            self.Receive(left)
        answer = self._answers.pop(message_id)
        if 'error' in answer:
            raise CdpError(f'{method}: {answer["error"].get("message")}')
        return answer.get('result', {})

    def Receive(self, timeout):
        """Reads one message, waiting at most that long: an answer is kept for Send, an event for its session."""
        self._socket.settimeout(timeout)
        try:
            message = json.loads(self._socket.recv())
        except websocket.WebSocketTimeoutException:
            return
        if 'id' in message:
            self._answers[message['id']] = message
        elif message.get('sessionId') in self._sessions:
            self._sessions[message['sessionId']].events.append((message['method'], message.get('params', {})))

    def Drain(self):
        """Reads every message that the browser sent before it answers one more command."""
        self.Send('Browser.getVersion')

    def Close(self):
        """Ends the browser and all it started, and removes its profile."""
        try:
            self._socket.send(json.dumps({'id': next(self._ids), 'method': 'Browser.close'}))
            self._process.wait(5)
        except (AttributeError, OSError, websocket.WebSocketException, subprocess.TimeoutExpired):
            os.killpg(self._process.pid, signal.SIGKILL)  # its own process group, helpers and all
            self._process.wait()
        shutil.rmtree(self._profile, ignore_errors=True)


class Image:
    """A decoded 8-bit RGB or RGBA PNG, as Chromium writes its screenshots."""

    def __init__(self, png):
        if png[:8] != b'\x89PNG\r\n\x1a\n':
            raise ValueError('not a PNG')
        self.png = png
        chunks, offset = {}, 8
        while offset < len(png):
            length, kind = struct.unpack('>I4s', png[offset:offset + 8])
            chunks.setdefault(kind, []).append(png[offset + 8:offset + 8 + length])
            offset += 12 + length
        self.width, self.height, depth, colour_type, _, _, interlace = struct.unpack('>IIBBBBB', chunks[b'IHDR'][0])
        if depth != 8 or colour_type not in (2, 6) or interlace:
            raise ValueError(f'PNG of depth {depth}, colour type {colour_type}, interlace {interlace}')
        self._channels = 3 if colour_type == 2 else 4
        self._rows = self._Unfiltered(zlib.decompress(b''.join(chunks[b'IDAT'])))

    def _Unfiltered(self, data):
        """The rows of pixel bytes, each PNG filter undone."""
        stride, step = self.width * self._channels, self._channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, row = data[start], bytearray(data[start + 1:start + 1 + stride])
            if kind == 1:
                for i in range(step, stride):
                    row[i] = (row[i] + row[i - step]) & 255
            elif kind == 2:
                for i in range(stride):
                    row[i] = (row[i] + previous[i]) & 255
            elif kind == 3:
                for i in range(stride):
                    row[i] = (row[i] + ((row[i - step] if i >= step else 0) + previous[i]) // 2) & 255
            elif kind == 4:
                for i in range(stride):
                    a = row[i - step] if i >= step else 0
                    b, c = previous[i], previous[i - step] if i >= step else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(row)
            previous = row
        return rows

    def Pixel(self, x, y):
        """The (red, green, blue) of the pixel at x, y."""
        start = int(x) * self._channels
        return tuple(self._rows[int(y)][start:start + 3])
