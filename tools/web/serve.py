#!/usr/bin/env python3
"""Serves the browser build as a static host should:
  serve.py DIR PORT [--quiet]
- brotli- or gzip-compressed, as the browser accepts (each file compressed
  once, ahead, and kept while it is unchanged): brotli (python3-brotli) sends
  the page in about 7.3 MB, gzip in 8.3, uncompressed it is 11;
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

try:
    import brotli
except ImportError:  # gzip only
    brotli = None

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html; charset=utf-8',
         '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.data': 'application/octet-stream'}
# Compressing pictures again gains nothing.
COMPRESSED = {'.wasm', '.js', '.html', '.webmanifest', '.data'}


class Handler(http.server.SimpleHTTPRequestHandler):
    packed = {}  # (path, encoding) -> (mtime, size, compressed bytes)
    lock = threading.Lock()
    quiet = False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    @classmethod
    def compressed(cls, path, stat, encoding):
        with cls.lock:
            known = cls.packed.get((path, encoding))
            if known and known[:2] == (stat.st_mtime, stat.st_size):
                return known[2]
        with open(path, 'rb') as f:
            plain = f.read()
        # Brotli's quality 9 compresses the page in about a second; 11 gains 2 % for ten times that.
        body = brotli.compress(plain, quality=9) if encoding == 'br' else gzip.compress(plain, compresslevel=9)
        with cls.lock:
            cls.packed[(path, encoding)] = (stat.st_mtime, stat.st_size, body)
        return body

    def encoding(self, ext):
        if ext not in COMPRESSED:
            return None
        accepted = [e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')]
        if brotli and 'br' in accepted:
            return 'br'
        return 'gzip' if 'gzip' in accepted else None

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
        encoding = self.encoding(ext)
        if encoding:
            body = self.compressed(path, stat, encoding)
        else:
            with open(path, 'rb') as f:
                body = f.read()
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(ext, 'application/octet-stream'))
        self.send_header('Content-Length', str(len(body)))
        if encoding:
            self.send_header('Content-Encoding', encoding)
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
    threading.Thread(target=compress_ahead, args=(folder,), daemon=True).start()
    server.serve_forever()


def compress_ahead(folder):
    """Compresses the page's files while the server already answers, as a
    host that keeps compressed copies would have them ready."""
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.splitext(name)[1] in COMPRESSED and os.path.isfile(path):
            for encoding in (['br'] if brotli else []) + ['gzip']:
                Handler.compressed(path, os.stat(path), encoding)


if __name__ == '__main__':
    main()
