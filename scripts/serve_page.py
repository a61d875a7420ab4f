#!/usr/bin/env python3
"""Serves the web page's folder on this machine (scripts/web starts it).

serve_page.py FOLDER PORT [--fixed]: serves FOLDER at http://localhost:PORT/.
When PORT is taken, a free port is used instead and named, unless --fixed
(the port was asked for by name), which ends with one line instead.
Ctrl-C stops it.
"""
import functools
import http.server
import sys


def main():
    folder, port, fixed = sys.argv[1], int(sys.argv[2]), "--fixed" in sys.argv[3:]
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as error:
        if fixed:
            print(f"scripts/web: port {port} cannot be used ({error.strerror})", file=sys.stderr)
            return 1
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        print(f"Port {port} is taken: serving on port {server.server_port} instead.")
    print(f"KOSMIRAN at http://localhost:{server.server_port}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
