"""A program in a pseudo-terminal, as a player's terminal meets it.

The program runs on the slave side of a pty of a fixed size with TERM set; we
hold the master side, write keys into it and read every byte the program sends,
each chunk stamped with the time it arrived. A pyte screen follows the bytes so
that a script can wait for text to appear where a player would see it.
"""

import fcntl
import os
import select
import struct
import termios
import time

import pyte


class Chunk:
    """Bytes that arrived in one read, and when (perf_counter seconds)."""

    __slots__ = ("at", "data")

    def __init__(self, at, data):
        self.at = at
        self.data = data


class ProgramExited(Exception):
    pass


class ScrollingScreen(pyte.Screen):
    """pyte's screen with the scroll-up and scroll-down sequences (CSI n S,
    CSI n T) that a program sends where terminfo has indn and rin: the rows
    within the margins move and the cursor stays."""

    def scroll_up(self, count=None):
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        for _ in range(max(count or 1, 1)):
            for y in range(top, bottom):
                self.buffer[y] = self.buffer[y + 1]
            self.buffer.pop(bottom, None)
        self.dirty.update(range(self.lines))

    def scroll_down(self, count=None):
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        for _ in range(max(count or 1, 1)):
            for y in range(bottom, top, -1):
                self.buffer[y] = self.buffer[y - 1]
            self.buffer.pop(top, None)
        self.dirty.update(range(self.lines))


class ScrollingByteStream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, S="scroll_up", T="scroll_down")


class PtySession:
    def __init__(self, argv, rows=25, columns=80, term="xterm-256color"):
        self.rows = rows
        self.columns = columns
        self.screen = ScrollingScreen(columns, rows)
        self.stream = ScrollingByteStream(self.screen)
        self.total_bytes = 0
        self.exited = False

        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        env = dict(os.environ)
        env["TERM"] = term
        env["LINES"] = str(rows)
        env["COLUMNS"] = str(columns)
        self.started_at = time.perf_counter()
        pid = os.fork()
        if pid == 0:  # the child: the slave becomes its controlling terminal
            try:
                os.close(master)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(slave, fd)
                if slave > 2:
                    os.close(slave)
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(slave)
        self.pid = pid
        self.master = master
        self.first_byte_at = None

    # --- reading -------------------------------------------------------------

    def _read_once(self, timeout):
        """One read of whatever is there, waiting at most `timeout` s. None on silence."""
        if self.exited:
            return None
        ready, _, _ = select.select([self.master], [], [], max(timeout, 0.0))
        if not ready:
            return None
        try:
            data = os.read(self.master, 65536)
        except OSError:  # EIO: the slave side has closed, the program is gone
            data = b""
        now = time.perf_counter()
        if not data:
            self.exited = True
            return None
        if self.first_byte_at is None:
            self.first_byte_at = now
        self.total_bytes += len(data)
        self.stream.feed(data)
        return Chunk(now, data)

    def read_until_quiet(self, quiet=0.050, limit=10.0):
        """Every chunk until nothing has come for `quiet` seconds (or `limit` passes)."""
        chunks = []
        deadline = time.perf_counter() + limit
        while time.perf_counter() < deadline:
            chunk = self._read_once(quiet)
            if chunk is None:
                break
            chunks.append(chunk)
        return chunks

    def read_for(self, seconds):
        """Every chunk that arrives in the next `seconds`."""
        chunks = []
        until = time.perf_counter() + seconds
        while True:
            left = until - time.perf_counter()
            if left <= 0:
                return chunks
            chunk = self._read_once(left)
            if chunk is None:
                if self.exited:
                    return chunks
                continue
            chunks.append(chunk)

    def wait_for(self, predicate, limit=60.0, on_quiet=None, quiet=0.15):
        """Reads until predicate(self) holds. `on_quiet` runs whenever output has
        paused for `quiet` seconds (to press a key through a pause, say)."""
        deadline = time.perf_counter() + limit
        while not predicate(self):
            if time.perf_counter() > deadline:
                raise TimeoutError("the screen never showed what was awaited:\n" + self.text())
            if self.exited:
                raise ProgramExited("the program ended while we waited:\n" + self.text())
            chunk = self._read_once(quiet)
            if chunk is None and on_quiet is not None and not self.exited:
                on_quiet(self)

    # --- writing -------------------------------------------------------------

    def send(self, data):
        os.write(self.master, data)
        return time.perf_counter()

    # --- looking -------------------------------------------------------------

    def lines(self):
        return list(self.screen.display)

    def text(self):
        return "\n".join(line.rstrip() for line in self.screen.display)

    def cursor_row(self):
        return self.screen.cursor.y

    def kernel_echoes(self):
        """Whether the terminal driver echoes typed keys itself (cooked mode)."""
        lflag = termios.tcgetattr(self.master)[3]
        return bool(lflag & termios.ECHO)

    # --- ending --------------------------------------------------------------

    def wait_exit(self, limit=10.0):
        """Drains the output until the program ends; returns its exit status."""
        deadline = time.perf_counter() + limit
        while time.perf_counter() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.exited = True
                os.close(self.master)
                return os.waitstatus_to_exitcode(status)
            self._read_once(0.02)
        self.kill()
        raise TimeoutError("the program did not end:\n" + self.text())

    def kill(self):
        try:
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        try:
            os.close(self.master)
        except OSError:
            pass
