#!/usr/bin/env python3
"""Serves the browser build as a static host should:
  serve.py DIR PORT [--quiet]
- gzip-compressed when the browser accepts it (each file compressed once
  and kept while it is unchanged), which more than halves what goes over
  the wire;
- .wasm as application/wasm (WebAssembly's streaming compile needs it);
- Cache-Control: the files the page asks for with ?v=VERSION never change
  under that address and may be kept for a year; the page, its worker and
  its manifest are checked again at every visit (no-cache).
Loopback only: it is for trying the page, not for the internet."""
import gzip
import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html; charset=utf-8',
         '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.data': 'application/octet-stream'}
# Compressing pictures again gains nothing.
COMPRESSED = {'.wasm', '.js', '.html', '.webmanifest', '.data'}


class Handler(http.server.SimpleHTTPRequestHandler):
    packed = {}  # path -> (mtime, size, gzip bytes)
    lock = threading.Lock()
    quiet = False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def gzipped(self, path, stat):
        with self.lock:
            known = self.packed.get(path)
            if known and known[:2] == (stat.st_mtime, stat.st_size):
                return known[2]
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), compresslevel=9)
        with self.lock:
            self.packed[path] = (stat.st_mtime, stat.st_size, body)
        return body

    def do_GET(self):
        self.send(head_only=False)

    def do_HEAD(self):
        self.send(head_only=True)

    def send(self, head_only):
        url = urllib.parse.urlsplit(self.path)
        path = self.translate_path(url.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        ext = os.path.splitext(path)[1]
        try:
            stat = os.stat(path)
            if not os.path.isfile(path):
                raise FileNotFoundError(path)
        except OSError:
            self.send_error(404)
            return
        accepts_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        if accepts_gzip and ext in COMPRESSED:
            body = self.gzipped(path, stat)
        else:
            with open(path, 'rb') as f:
                body = f.read()
            accepts_gzip = False
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(ext, 'application/octet-stream'))
        self.send_header('Content-Length', str(len(body)))
        if accepts_gzip:
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        versioned = 'v=' in url.query
        self.send_header('Cache-Control', 'public, max-age=31536000, immutable' if versioned else 'no-cache')
        self.end_headers()
        if not head_only:
            self.wfile.write(body)


def main():
    args = [a for a in sys.argv[1:] if a != '--quiet']
    if len(args) != 2:
        sys.exit(__doc__)
    folder, port = args[0], int(args[1])
    Handler.quiet = '--quiet' in sys.argv
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    server.daemon_threads = True
    server.serve_forever()


if __name__ == '__main__':
    main()
