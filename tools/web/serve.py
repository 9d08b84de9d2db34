#!/usr/bin/env python3
"""Serves the browser build (build/web) over HTTP: on 127.0.0.1 unless --host names another
address, with the right types for WebAssembly, the data file and the web app manifest, and no
caching by the browser's HTTP cache (the service worker keeps the offline copy)."""
import argparse
import functools
import http.server
import sys
from pathlib import Path


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".txt": "text/plain; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("port", type=int)
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (0.0.0.0: every network)")
    parser.add_argument("--root", default=str(Path(__file__).resolve().parents[2] / "build" / "web"))
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    root = Path(args.root)
    if not (root / "index.html").is_file():
        sys.exit(f"serve.py: no page in {root}: build it with tools/web.sh")
    server = http.server.ThreadingHTTPServer((args.host, args.port), functools.partial(Handler, directory=str(root)))
    server.quiet = args.quiet
    shown = "localhost" if args.host in ("127.0.0.1", "localhost") else args.host
    print(f"tintmaze: serving {root} at http://{shown}:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
