"""Serves the built site on a free port of 127.0.0.1, as any static web host
would, and keeps the paths it was asked for."""
import functools
import http.server
import threading


class SiteServer:
    def __init__(self, site):
        self.requests = []
        handler = functools.partial(self._Handler, self, directory=str(site))
        self._server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self._server.server_address[1]}/'
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._server.shutdown()
        self._server.server_close()

    def stop(self):
        """Goes offline: the port stays taken, and nothing answers on it."""
        self._server.shutdown()

    class _Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, site_server, *args, **kwargs):
            self._site_server = site_server
            super().__init__(*args, **kwargs)

        def do_GET(self):
            self._site_server.requests.append(self.path)
            super().do_GET()

        def log_message(self, *_):
            pass
