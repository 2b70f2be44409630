"""Serves one HTTPS request under a self-signed certificate, which it makes in the given directory.

Prints its port, and then "served" or the reason that the client gave for hanging up.
"""

import os
import socket
import ssl
import subprocess
import sys

os.chdir(sys.argv[1])
subprocess.run(
    "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem"
    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1".split(),
    check=True,
    capture_output=True,
)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain("cert.pem", "key.pem")

socket.setdefaulttimeout(60)
with socket.create_server(("127.0.0.1", 0)) as server:
    print(server.getsockname()[1], flush=True)
    try:
        with context.wrap_socket(server.accept()[0], server_side=True) as client:
            client.recv(4096)
            client.sendall(b"HTTP/1.1 204 No Content\r\n\r\n")
        print("served")
    except ssl.SSLError as refusal:
        print(refusal.reason)
