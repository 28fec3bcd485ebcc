#!/usr/bin/python3
"""A real FTP server for tesra's tests (pyftpdlib), listening on 127.0.0.1.

One user with a password and a root folder of its own, a second user "pasvonly" on the same root
whose sessions refuse EPSV (to reach the client's PASV fallback), and anonymous login to another
folder. Every command is appended to a log, one line each: "<session> <COMMAND> <argument>", with
the PASS argument masked, and "<session> CONNECT" when a session opens.

Uploads whose file name contains a trigger misbehave on purpose:
  "drop-connection"  the server hangs up control and data connection after 1 MiB
  "stall-transfer"   the server stops reading the data connection after 256 KiB
  "hangup-after-store"  the server hangs up once the upload is complete and confirmed, as an idle
                     time-out would between two uploads

A test can also make the server hang up once, at the upload of a file of its choosing: it writes
the file's base name into "drop-next-store" beside the command log; the server removes that file and
closes the session when a STOR of that name arrives, before anything of it is stored.

With --tls-dir, the server demands explicit FTPS (AUTH TLS, PROT P) on control and data connections,
with a self-signed certificate for 127.0.0.1 that it writes to cert.pem (and key.pem) in that folder;
with --ca as well, the certificate is issued by a certificate authority of its own, written to ca.pem.

Prints "PORT <n>" on standard output once it listens, then serves until killed.
"""
import argparse
import datetime
import ipaddress
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

DROP_AFTER = 1024 * 1024
STALL_AFTER = 256 * 1024


class TestDTPHandler(DTPHandler):
    def handle_read(self):
        name = os.path.basename(getattr(self.file_obj, "name", "") or "")
        if "stall-transfer" in name and self.tot_bytes_received >= STALL_AFTER:
            # Leave the socket open but never read it again: the client's writes back up.
            if not getattr(self, "_stalled", False):
                self._stalled = True
                self.ioloop.unregister(self._fileno)
            return
        DTPHandler.handle_read(self)
        if "drop-connection" in name and self.tot_bytes_received >= DROP_AFTER:
            self.cmd_channel.close()

    handle_read_event = handle_read  # the base class binds its own handle_read under this name


class CommandLog:
    """What the tests' handlers add to pyftpdlib's: the command log and the misbehaviours."""
    auth_failed_timeout = 0.05
    log_path = None
    sessions = 0

    def on_connect(self):
        CommandLog.sessions += 1
        self.session_id = CommandLog.sessions
        self._log("CONNECT")

    def pre_process_command(self, line, cmd, arg):
        # An anonymous password is no secret, and the tests check what the client sends.
        masked = cmd == "PASS" and self.username != "anonymous"
        self._log(cmd, "******" if masked else (arg or ""))
        super().pre_process_command(line, cmd, arg)

    def ftp_STOR(self, file, mode="w"):
        trigger = os.path.join(os.path.dirname(CommandLog.log_path), "drop-next-store")
        try:
            with open(trigger, encoding="utf-8") as f:
                name = f.read().strip()
        except OSError:
            name = None
        if name and os.path.basename(file) == name:
            os.remove(trigger)
            self.close()
            return
        return super().ftp_STOR(file, mode)

    def on_file_received(self, file):
        if "hangup-after-store" in os.path.basename(file):
            # Not from inside the data channel's close, which calls us; the 226 is on its way by then.
            self.ioloop.call_later(0.1, self.close)

    def ftp_EPSV(self, line):
        if self.username == "pasvonly":
            self.respond('502 EPSV not implemented for this user.')
            return
        super().ftp_EPSV(line)

    def _log(self, cmd, arg=""):
        with open(CommandLog.log_path, "a", encoding="utf-8") as log:
            log.write(("%d %s %s" % (getattr(self, "session_id", 0), cmd, arg)).rstrip() + "\n")


class TestHandler(CommandLog, FTPHandler):
    dtp_handler = TestDTPHandler


def make_certificate(folder, with_ca=False):
    """A certificate for 127.0.0.1: self-signed, as a small server of one's own would have, or issued by
    a certificate authority made here (ca.pem), as a client that trusts that authority verifies it."""
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import rsa
    from cryptography.x509.oid import NameOID

    now = datetime.datetime.utcnow()

    def builder(subject, issuer, public_key):
        return (x509.CertificateBuilder()
                .subject_name(subject).issuer_name(issuer).public_key(public_key)
                .serial_number(x509.random_serial_number())
                .not_valid_before(now - datetime.timedelta(days=1))
                .not_valid_after(now + datetime.timedelta(days=30)))

    key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    san = x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))])
    if with_ca:
        ca_key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
        ca_name = x509.Name([x509.NameAttribute(NameOID.ORGANIZATION_NAME, "tesra tests"),
                             x509.NameAttribute(NameOID.COMMON_NAME, "tesra test authority")])
        ca = (builder(ca_name, ca_name, ca_key.public_key())
              .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
              .add_extension(x509.KeyUsage(digital_signature=False, content_commitment=False,
                                           key_encipherment=False, data_encipherment=False, key_agreement=False,
                                           key_cert_sign=True, crl_sign=True, encipher_only=False,
                                           decipher_only=False), critical=True)
              .sign(ca_key, hashes.SHA256()))
        cert = (builder(name, ca_name, key.public_key())
                .add_extension(san, critical=False)
                .add_extension(x509.BasicConstraints(ca=False, path_length=None), critical=True)
                .sign(ca_key, hashes.SHA256()))
        with open(os.path.join(folder, "ca.pem"), "wb") as f:
            f.write(ca.public_bytes(serialization.Encoding.PEM))
    else:
        cert = (builder(name, name, key.public_key())
                .add_extension(san, critical=False)
                .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
                .sign(key, hashes.SHA256()))
    cert_path = os.path.join(folder, "cert.pem")
    key_path = os.path.join(folder, "key.pem")
    with open(key_path, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.TraditionalOpenSSL,
                                  serialization.NoEncryption()))
    with open(cert_path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    return cert_path, key_path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--anonymous-root", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--tls-dir")
    parser.add_argument("--ca", action="store_true")
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    authorizer.add_user("pasvonly", args.password, args.root, perm="elradfmwMT")
    authorizer.add_anonymous(args.anonymous_root, perm="elradfmw")

    CommandLog.log_path = args.log
    handler = TestHandler
    if args.tls_dir:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class TlsTestHandler(CommandLog, TLS_FTPHandler):
            dtp_handler = TLS_DTPHandler
            tls_control_required = True
            tls_data_required = True

        TlsTestHandler.certfile, TlsTestHandler.keyfile = make_certificate(args.tls_dir, args.ca)
        handler = TlsTestHandler
    handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), handler)
    sys.stdout.write("PORT %d\n" % server.address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
