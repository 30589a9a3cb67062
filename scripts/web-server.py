#!/usr/bin/env python3
"""Serves one folder on 127.0.0.1 as a static web host should serve the browser build.

    web-server.py ROOT PORT      (PORT 0: any free port, printed)

A file with a precompressed copy beside it (FILE.br, FILE.gz) is sent as that copy when the
browser accepts its encoding, with Content-Encoding and Vary: Accept-Encoding; the types are the
ones the page needs (application/wasm for streaming compilation). Every answer says no-cache:
the names carry no version, so the browser asks again (and gets 304 when nothing changed).
"""
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.data': 'application/octet-stream',
    '.sound': 'application/octet-stream',
}
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class Handler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], 'application/octet-stream')

    def accepted(self):
        header = self.headers.get('Accept-Encoding', '')
        return {part.split(';')[0].strip() for part in header.split(',')}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            return super().send_head()
        accepted = self.accepted()
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_file(path + suffix, self.guess_type(path), encoding)
        return self.send_file(path, self.guess_type(path), None)

    def send_file(self, path, content_type, encoding):
        stat = os.stat(path)
        modified = self.date_time_string(int(stat.st_mtime))
        if self.headers.get('If-Modified-Since') == modified:
            self.send_response(304)
            self.send_common(modified)
            self.end_headers()
            return None
        f = open(path, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', content_type)
        self.send_header('Content-Length', str(stat.st_size))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_common(modified)
        self.end_headers()
        return f

    def send_common(self, modified):
        self.send_header('Last-Modified', modified)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', 'no-cache')


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: web-server.py ROOT PORT')
    root, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=root, **k)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        port = server.server_address[1]  # the one the system chose for port 0
        print(f'web-server: serving {root} on http://127.0.0.1:{port}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
