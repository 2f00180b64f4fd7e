#!/usr/bin/env python3
"""A crowd of ssh players: each an OpenSSH client on a pseudo-terminal of its
own (80 x 25), which logs in, cuts the opening short, takes the job, then
types a command every INTERVAL seconds, timing Enter -> answer (the
answer's text arrived), until SECONDS after the last player began to play,
and quits: so all of them play at once for SECONDS. At most one player a worker is
still logging in at any time (sshd's PerSourceMaxStartups is 5).

Prints the figures, writes them as JSON with --json, and exits 0 when no
player was lost: every one logged in, had every turn answered and quit
cleanly. --expect-lost N allows exactly N lost (a backend stopped under
them). Every wait is bounded; nothing polls without sleeping.
"""
import argparse
import fcntl
import json
import multiprocessing
import os
import pty
import re
import selectors
import signal
import struct
import subprocess
import termios
import time

ESCAPE = re.compile(rb"\x1b(\[[0-?]*[ -/]*[@-~]|\][^\x07]*\x07|\([0-9A-Za-z]|[=>78MDEc])")
WANTED = "WANTED"
QUESTION = "(y/n)"
ROOM = "LivingRoom.Severalnicechairs"
ANSWER = "Youcan'tgothatway."
FAREWELL = "LookoutforMoonrattleII"
PHASE_LIMIT = 60.0  # seconds any one step may take before the player counts as lost


def visible(data):
    """The output's text without escape sequences, controls and blanks."""
    text = ESCAPE.sub(b"", data).decode("utf-8", "replace")
    return "".join(c for c in text if c > " " and c != "\x7f")


class Player:
    def __init__(self, index, args, everyone_playing):
        self.index = index
        self.everyone_playing = everyone_playing  # when the last player began to play
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        command = ["ssh", "-F", "/dev/null", "-tt", "-p", str(args.port), "-o", "BatchMode=yes",
                   "-o", "LogLevel=ERROR", "-o", "ServerAliveInterval=0"]
        if args.known_hosts:
            command += ["-o", "StrictHostKeyChecking=yes", "-o", "UserKnownHostsFile=" + args.known_hosts]
        else:
            command += ["-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null"]
        if args.source_base:
            command += ["-b", args.source_base + str(index % 250 + 1)]
        command.append(args.user + "@" + args.host)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
        self.process = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=slave, env=env,
                                        start_new_session=True)
        os.close(slave)
        self.fd = master
        os.set_blocking(master, False)
        self.text = ""
        self.seen = 0
        self.phase = "login"
        self.deadline = time.monotonic() + PHASE_LIMIT
        self.next_key = time.monotonic() + 0.1
        self.keys = 0
        self.sent_at = None
        self.turns_left = 0
        self.latencies = []
        self.late = 0
        self.logged_in = False
        self.reason = ""

    def send(self, data):
        try:
            os.write(self.fd, data)
        except OSError:
            pass

    def found(self, needle):
        at = self.text.find(needle, self.seen)
        if at < 0:
            return False
        self.seen = at + len(needle)
        return True

    def step(self, now, args):
        """Moves the player on; returns the time it next needs attention."""
        if self.phase in ("login", "opening"):
            if not self.logged_in and b"\x1b" in self.raw_seen:
                self.logged_in = True
            if self.found(WANTED):
                self.phase = "question"
            elif self.logged_in and now >= self.next_key and self.keys < 90:
                self.send(b"x")  # a key cuts a pause short
                self.keys += 1
                self.next_key = now + 0.1
            if self.phase != "question":
                return self.next_key
        if self.phase == "question" and self.found(QUESTION):
            self.phase = "prompt"
        if self.phase == "prompt":
            if self.found(">"):
                self.send(b"y\r")
                self.phase = "arriving"
                self.deadline = now + PHASE_LIMIT
            return self.deadline
        if self.phase == "question":
            return self.deadline
        if self.phase == "arriving":
            if self.found(ROOM):
                self.phase = "playing"
                self.next_key = now
            else:
                return self.deadline
        if self.phase == "playing":
            if self.sent_at is not None:
                if not self.found(ANSWER):
                    return self.sent_at + PHASE_LIMIT
                self.latencies.append(now - self.sent_at)
                self.sent_at = None
            everyone = self.everyone_playing.value
            if everyone and now >= everyone + args.seconds:
                self.send(b"Q\r")
                self.phase = "quitting"
                self.deadline = now + PHASE_LIMIT
                return self.deadline
            if now >= self.next_key:
                if now - self.next_key > args.interval:
                    self.late += 1
                self.send(b"e\r")
                self.sent_at = time.monotonic()
                self.next_key = max(self.next_key + args.interval, now)
                return self.sent_at + PHASE_LIMIT
            return self.next_key
        if self.phase == "quitting":
            if self.found(FAREWELL):
                self.phase = "leaving"
            return self.deadline
        return self.deadline

    raw_seen = b""

    def read(self):
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        if not data:
            return False
        if not self.logged_in:
            self.raw_seen += data
        self.text += visible(data)
        if len(self.text) > 8192 and self.seen > 4096:  # keep what is still to be searched
            self.text = self.text[self.seen:]
            self.seen = 0
        return True

    def finish(self, reason=""):
        if self.process.poll() is None:
            self.process.kill()
        status = self.process.wait()
        os.close(self.fd)
        self.reason = reason
        return status


def play_group(indices, args, playing, everyone_playing, results):
    """One worker: its players, logging in one at a time."""
    try:
        results.put(play_players(indices, args, playing, everyone_playing))
    except Exception as error:  # the worker's fault counts as every player lost
        results.put([{"player": i, "ok": False, "status": -1, "reason": repr(error), "latencies": [], "late": 0}
                     for i in indices])
        raise


def play_players(indices, args, playing, everyone_playing):
    selector = selectors.DefaultSelector()
    waiting = list(indices)
    players = {}
    outcomes = []
    while waiting or players:
        now = time.monotonic()
        if waiting and all(p.logged_in for p in players.values()):
            player = Player(waiting.pop(0), args, everyone_playing)
            players[player.fd] = player
            selector.register(player.fd, selectors.EVENT_READ, player)
        wake = now + 1.0
        for player in list(players.values()):
            before = player.phase
            when = player.step(now, args)
            if before != "playing" and player.phase == "playing":
                with playing.get_lock():
                    playing.value += 1
            if now > player.deadline and player.phase not in ("playing",) or (
                    player.phase == "playing" and player.sent_at is not None and now > player.sent_at + PHASE_LIMIT):
                outcomes.append(outcome(player, selector, players, "timed out in " + player.phase))
                continue
            wake = min(wake, when)
        for key, _ in selector.select(timeout=max(0.0, wake - time.monotonic())):
            player = key.data
            if not player.read():
                ended = player.phase == "leaving"
                outcomes.append(outcome(player, selector, players, "" if ended else "lost in " + player.phase))
    return outcomes


def outcome(player, selector, players, reason):
    selector.unregister(player.fd)
    del players[player.fd]
    status = player.finish(reason)
    return {"player": player.index, "ok": reason == "" and status == 0, "status": status, "reason": reason,
            "latencies": player.latencies, "late": player.late}


def session_memory(sshd_pid, game_name):
    """Proportional and private memory of every process below sshd, the games among them, and the
    proportional memory of each program (sshd, sh, timeout, the game)."""
    pss = private = games = 0
    by_program = {}
    stack = [sshd_pid]
    while stack:
        pid = stack.pop()
        try:
            with open(f"/proc/{pid}/task/{pid}/children") as children:
                stack += [int(c) for c in children.read().split()]
            if pid == sshd_pid:
                continue
            program = os.path.basename(os.readlink(f"/proc/{pid}/exe"))
            games += program == game_name
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    field, value = line.split()[:2]
                    if field == "Pss:":
                        pss += int(value)
                        by_program[program] = by_program.get(program, 0) + int(value)
                    elif field in ("Private_Clean:", "Private_Dirty:"):
                        private += int(value)
        except (OSError, ValueError):
            pass
    return pss, private, games, by_program


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))] if ordered else float("nan")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, help="the server's port (or --serve)")
    parser.add_argument("--user", default="moonrattle-test")
    parser.add_argument("--players", type=int, default=200)
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--interval", type=float, default=0.2)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--sshd-pid", type=int, help="measure the sessions' memory below this sshd")
    parser.add_argument("--known-hosts", help="check the server's key against this file")
    parser.add_argument("--source-base", help="bind player i to this prefix + (i % 250 + 1)")
    parser.add_argument("--expect-lost", type=int, default=0)
    parser.add_argument("--json")
    parser.add_argument("--serve", metavar="GAME", help="run the package's sshd for GAME on a free loopback port")
    args = parser.parse_args()
    if args.serve:
        if os.geteuid() != 0:
            print("sshd needs root to log players in: skipped")
            return 77
        if not (os.access("/usr/sbin/sshd", os.X_OK) and os.access("/usr/bin/ssh", os.X_OK)):
            print("no OpenSSH server and client (tools/install-deps --server): skipped")
            return 77
        with TestServer(args.serve) as server:
            args.port, args.sshd_pid = server.port, server.process.pid
            return play(args)
    return play(args)


def accepts(port):
    import socket
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


class TestServer:
    """The package's sshd (test-sshd) on a free loopback port, ended with every session by their ids."""

    def __init__(self, game):
        import socket
        import tempfile
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.work = tempfile.mkdtemp(prefix="moonrattle-crowd-")
        self.log = open(os.path.join(self.work, "sshd.log"), "w")
        here = os.path.dirname(os.path.abspath(__file__))
        self.process = subprocess.Popen([os.path.join(here, "test-sshd"), self.work, "127.0.0.1", str(self.port),
                                         os.path.realpath(game)], stderr=self.log)
        until = time.monotonic() + 20
        while not accepts(self.port):
            if time.monotonic() > until or self.process.poll() is not None:
                raise SystemExit("sshd did not start")
            time.sleep(0.05)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        stack, tree = [self.process.pid], []
        while stack:
            pid = stack.pop()
            tree.append(pid)
            try:
                with open(f"/proc/{pid}/task/{pid}/children") as children:
                    stack += [int(c) for c in children.read().split()]
            except OSError:
                pass
        for pid in tree:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.process.wait(timeout=30)
        import shutil
        shutil.rmtree(self.work, ignore_errors=True)


def play(args):

    # Every player plays from its arrival until SECONDS after the last one
    # arrived, so that all play at once for SECONDS.
    playing = multiprocessing.Value("i", 0)
    everyone_playing = multiprocessing.Value("d", 0.0)
    results = multiprocessing.Queue()
    started = time.monotonic()
    load_before = os.getloadavg()
    workers = [multiprocessing.Process(target=play_group, args=(range(w, args.players, args.workers), args,
                                                                playing, everyone_playing, results))
               for w in range(args.workers)]
    for worker in workers:
        worker.start()
    memory = None
    until = time.monotonic() + 120
    while playing.value < args.players and time.monotonic() < until and any(w.is_alive() for w in workers):
        time.sleep(0.2)
    everyone_playing.value = time.monotonic()  # or the players waited long enough
    print("all playing" if playing.value == args.players else "not all playing", flush=True)
    if args.sshd_pid:
        time.sleep(min(2.0, args.seconds / 4))
        memory = session_memory(args.sshd_pid, "moonrattle")
    outcomes = []
    for _ in workers:
        outcomes += results.get(timeout=args.seconds + 6 * PHASE_LIMIT)
    for worker in workers:
        worker.join()

    latencies = [l * 1000 for o in outcomes for l in o["latencies"]]
    lost = [o for o in outcomes if not o["ok"]]
    figures = {
        "players": args.players, "seconds": args.seconds, "interval_ms": args.interval * 1000,
        "lost": len(lost), "turns": len(latencies),
        "p50_ms": round(percentile(latencies, 0.50), 2), "p99_ms": round(percentile(latencies, 0.99), 2),
        "max_ms": round(max(latencies), 2) if latencies else None,
        "late_turns": sum(o["late"] for o in outcomes),
        "load_before": [round(x, 2) for x in load_before], "load_after": [round(x, 2) for x in os.getloadavg()],
        "wall_seconds": round(time.monotonic() - started, 1),
        "lost_reasons": sorted({o["reason"] or "status %d" % o["status"] for o in lost}),
    }
    if memory:
        pss, private, games, by_program = memory
        figures.update({"games_measured": games, "session_pss_kib": round(pss / max(games, 1)),
                        "session_private_kib": round(private / max(games, 1)),
                        "session_pss_kib_by_program": {name: round(kib / max(games, 1))
                                                       for name, kib in sorted(by_program.items())}})
    print(json.dumps(figures))
    if args.json:
        with open(args.json, "w") as out:
            json.dump(dict(figures, outcomes=[{k: o[k] for k in ("player", "ok", "reason")} for o in outcomes]),
                      out, indent=1)
    return 0 if len(lost) == args.expect_lost else 1


if __name__ == "__main__":
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    raise SystemExit(main())
