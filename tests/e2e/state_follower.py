"""A running qx-client's --state-out lines, read from a pipe as the client
writes them: a test waits for a line without polling a file on the clock, and
the client's exit ends any wait."""

import json
import os
import subprocess
import threading


class StateFollower:
    def __init__(self):
        self._read, self._write = os.pipe()
        self.path = "/dev/fd/%d" % self._write  # give as --state-out
        self._lines, self._ended = [], False
        self._changed = threading.Condition()
        self._reader = threading.Thread(target=self._drain, daemon=True)

    def start(self, command):
        """Starts the client (its command gives `path` as --state-out), its output
        merged on a text pipe; from then on only it holds the write end."""
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   text=True, pass_fds=(self._write,))
        os.close(self._write)
        self._reader.start()
        return process

    def wait_for(self, seen, limit=300):
        """Blocks until seen(lines) holds or the client ends (or, should it hang,
        until `limit` seconds have passed); answers whether it held."""
        with self._changed:
            self._changed.wait_for(lambda: self._ended or seen(self._lines), timeout=limit)
            return seen(self._lines)

    def lines(self):
        """Every line, once the client has ended."""
        self._reader.join()
        return self._lines

    def _drain(self):
        with open(self._read, encoding="utf-8") as pipe:
            for raw in pipe:
                if raw.strip():
                    with self._changed:
                        self._lines.append(json.loads(raw))
                        self._changed.notify_all()
        with self._changed:
            self._ended = True
            self._changed.notify_all()
