"""A plain static web server on a free port of 127.0.0.1, as a school has
one: it serves a folder as Python's own server does, with no Cache-Control
and each file's own date as Last-Modified; and as a test sets it, a
Content-Security-Policy header on every answer, another MIME type for
.wasm, or no answer at all."""
import functools
import http.server
import sys
import threading


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, address):
        """A browser that goes before its answer has been sent is no error of the server's."""
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, address)


class DeployServer:
    def __init__(self, root):
        self.policy = None  # a Content-Security-Policy header to send
        self.wasm_type = 'application/wasm'
        self.down = False  # answers nothing: the network is gone
        handler = functools.partial(self._Handler, self, directory=str(root))
        self._server = _Server(('127.0.0.1', 0), handler)
        self.port = self._server.server_address[1]
        self.url = f'http://127.0.0.1:{self.port}/'
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._server.shutdown()
        self._server.server_close()

    class _Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, deploy_server, *args, **kwargs):
            self._deploy = deploy_server
            super().__init__(*args, **kwargs)

        def do_GET(self):
            if self._deploy.down:
                self.close_connection = True
                return
            super().do_GET()

        def guess_type(self, path):
            return self._deploy.wasm_type if str(path).endswith('.wasm') else super().guess_type(path)

        def end_headers(self):
            if self._deploy.policy:
                self.send_header('Content-Security-Policy', self._deploy.policy)
            super().end_headers()

        def log_message(self, *_):
            pass
