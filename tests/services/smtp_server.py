#!/usr/bin/env python3
"""SMTP test server for the network tests: listens on 127.0.0.1, requires STARTTLS and a
login, and writes every accepted message to FOLDER/received-N.eml.

Usage: smtp_server.py FOLDER [plain]   (login from $SMTP_TEST_USER and $SMTP_TEST_PASSWORD)

With "plain" it offers no STARTTLS at all (and takes the login in the clear), which a client
that requires TLS must refuse to talk to.

It makes a CA and a certificate for 127.0.0.1 signed by it (FOLDER/ca.pem, server.pem,
server.key) with openssl, prints "PORT n" once it listens, and stops on SIGTERM or after two
minutes, whichever comes first.
"""
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

LIFETIME_S = 120


def make_certificates(folder):
    def run(*args):
        subprocess.run(["openssl", *args], check=True, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
        "-days", "2", "-subj", "/CN=Morbelix test CA",
        "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
        "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")


class Store:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            name = os.path.join(self.folder, "received-%03d.eml" % self.count)
        with open(name + ".part", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        os.replace(name + ".part", name)
        return "250 OK"


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    folder = sys.argv[1]
    plain = len(sys.argv) > 2 and sys.argv[2] == "plain"
    user = os.environ.get("SMTP_TEST_USER", "").encode()
    password = os.environ.get("SMTP_TEST_PASSWORD", "").encode()
    make_certificates(folder)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user \
            and auth_data.password == password
        return AuthResult(success=ok)

    port = free_port()
    if plain:
        controller = Controller(Store(folder), hostname="127.0.0.1", port=port,
                                auth_required=True, auth_require_tls=False,
                                authenticator=authenticate)
    else:
        controller = Controller(Store(folder), hostname="127.0.0.1", port=port,
                                tls_context=context, require_starttls=True,
                                auth_required=True, auth_require_tls=True,
                                authenticator=authenticate)
    controller.start()
    done = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: done.set())

    print("PORT %d" % port, flush=True)
    done.wait(LIFETIME_S)
    controller.stop()


if __name__ == "__main__":
    main()
