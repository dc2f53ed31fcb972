#!/usr/bin/env python3
"""A time-stamp server of RFC 3161 for the signing test, on 127.0.0.1 only: each request posted
is answered by `openssl ts -reply` with the authority of the given configuration.
   timestamp-server.py <openssl ts configuration> <file to write the port to>"""
import http.server
import subprocess
import sys
import tempfile
from pathlib import Path

config, port_file = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.TemporaryDirectory() as folder:
            request, reply = Path(folder, "request.tsq"), Path(folder, "reply.tsr")
            request.write_bytes(query)
            made = subprocess.run(["openssl", "ts", "-reply", "-config", config, "-queryfile",
                                   str(request), "-out", str(reply)], capture_output=True)
            if made.returncode != 0:
                self.send_error(500, made.stderr.decode(errors="replace"))
                return
            answer = reply.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
Path(port_file).write_text(str(server.server_address[1]))
server.serve_forever()
