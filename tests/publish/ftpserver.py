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

Prints "PORT <n>" on standard output once it listens, then serves until killed.
"""
import argparse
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


class TestHandler(FTPHandler):
    dtp_handler = TestDTPHandler
    auth_failed_timeout = 0.05
    log_path = None
    sessions = 0

    def on_connect(self):
        TestHandler.sessions += 1
        self.session_id = TestHandler.sessions
        self._log("CONNECT")

    def pre_process_command(self, line, cmd, arg):
        # An anonymous password is no secret, and the tests check what the client sends.
        masked = cmd == "PASS" and self.username != "anonymous"
        self._log(cmd, "******" if masked else (arg or ""))
        FTPHandler.pre_process_command(self, line, cmd, arg)

    def on_file_received(self, file):
        if "hangup-after-store" in os.path.basename(file):
            # Not from inside the data channel's close, which calls us; the 226 is on its way by then.
            self.ioloop.call_later(0.1, self.close)

    def ftp_EPSV(self, line):
        if self.username == "pasvonly":
            self.respond('502 EPSV not implemented for this user.')
            return
        FTPHandler.ftp_EPSV(self, line)

    def _log(self, cmd, arg=""):
        with open(TestHandler.log_path, "a", encoding="utf-8") as log:
            log.write(("%d %s %s" % (getattr(self, "session_id", 0), cmd, arg)).rstrip() + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--anonymous-root", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    authorizer.add_user("pasvonly", args.password, args.root, perm="elradfmwMT")
    authorizer.add_anonymous(args.anonymous_root, perm="elradfmw")

    TestHandler.authorizer = authorizer
    TestHandler.log_path = args.log
    TestHandler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), TestHandler)
    sys.stdout.write("PORT %d\n" % server.address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
