#!/usr/bin/env python3
"""Two game servers behind HAProxy, each in a network namespace this test
makes (with the balancer's own): the package's sshd with balanced.conf on
each, sharing one host key, and packaging/ssh/haproxy.cfg with the test's
addresses. Nothing outside the three namespaces is touched or reached.
  - a crowd through the balancer is spread over both servers, and every
    player checks the one host key;
  - one address gets its 10 connections at once, and no more;
  - one server stopped under its players: only its games are lost, and
    players who come at once, before the checks have noticed, all play.
Needs root (namespaces, sshd); anyone else skips (77).
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE = os.path.join(HERE, "..", "..", "..", "packaging", "ssh")
TAG = str(os.getpid() % 100000)
LB, B1, B2 = "mrlb" + TAG, "mrb1" + TAG, "mrb2" + TAG
ADDRESSES = {B1: ("10.227.1.1", "10.227.1.2"), B2: ("10.227.2.1", "10.227.2.2")}
PORT = 2222


def run(*command, check=True):
    return subprocess.run(command, check=check, capture_output=True, text=True, timeout=60)


def in_ns(ns, *command):
    return ["ip", "netns", "exec", ns, *command]


def make_namespaces():
    for ns in (LB, B1, B2):
        run("ip", "netns", "add", ns)
        run(*in_ns(ns, "ip", "link", "set", "lo", "up"))
    for number, backend in enumerate((B1, B2), 1):
        near, far = f"mr{TAG}l{number}", f"mr{TAG}b{number}"
        run("ip", "link", "add", near, "netns", LB, "type", "veth", "peer", "name", far, "netns", backend)
        lb_address, backend_address = ADDRESSES[backend]
        run(*in_ns(LB, "ip", "address", "add", lb_address + "/30", "dev", near))
        run(*in_ns(LB, "ip", "link", "set", near, "up"))
        run(*in_ns(backend, "ip", "address", "add", backend_address + "/30", "dev", far))
        run(*in_ns(backend, "ip", "link", "set", far, "up"))


def descendants(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as children:
            found = [int(c) for c in children.read().split()]
    except OSError:
        return []
    return found + [below for child in found for below in descendants(child)]


def end_tree(process):
    """A process and every process below it, by their ids."""
    tree = [process.pid] + descendants(process.pid)
    for pid in tree:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    process.wait(timeout=30)


def games_under(process, game):
    """The games a server's sessions run now."""
    count = 0
    for pid in descendants(process.pid):
        try:
            count += os.readlink(f"/proc/{pid}/exe") == game
        except OSError:
            pass
    return count


def read(path):
    with open(path) as text:
        return text.read()


def wait_until(condition, limit, what):
    until = time.monotonic() + limit
    while not condition():
        if time.monotonic() > until:
            raise AssertionError("waited in vain for " + what)
        time.sleep(0.1)


def haproxy_config(work):
    with open(os.path.join(PACKAGE, "haproxy.cfg")) as recipe:
        text = recipe.read()
    changes = {
        "    log /dev/log local0\n": "",
        "    bind :22\n": f"    bind 127.0.0.1:{PORT}\n",
        "    server game1 192.0.2.11:2222\n": f"    server game1 {ADDRESSES[B1][1]}:{PORT}\n",
        "    server game2 192.0.2.12:2222\n": f"    server game2 {ADDRESSES[B2][1]}:{PORT}\n",
    }
    for old, new in changes.items():
        assert old in text, "packaging/ssh/haproxy.cfg no longer holds: " + old.strip()
        text = text.replace(old, new)
    path = os.path.join(work, "haproxy.cfg")
    with open(path, "w") as out:
        out.write(text)
    return path


def crowd(work, players, seconds, expect_lost=0, base="127.0.1."):
    command = in_ns(LB, sys.executable, os.path.join(HERE, "crowd.py"), "--port", str(PORT), "--players",
                    str(players), "--seconds", str(seconds), "--workers", "2", "--source-base", base,
                    "--known-hosts", os.path.join(work, "known_hosts"), "--expect-lost", str(expect_lost))
    return subprocess.Popen(command, stdout=subprocess.PIPE, text=True)


def main():
    if os.geteuid() != 0:
        print("needs root for network namespaces and sshd: skipped")
        return 77
    if not all(shutil.which(tool) for tool in ("/usr/sbin/sshd", "ssh", "haproxy", "ip", "ss")):
        print("no sshd, ssh, haproxy or iproute2 (tools/install-deps --server): skipped")
        return 77
    game = os.path.realpath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="moonrattle-balancer-")
    os.chmod(work, 0o755)
    started = []
    try:
        make_namespaces()
        os.makedirs(os.path.join(work, "sshd_config.d"))
        shutil.copy(os.path.join(PACKAGE, "balanced.conf"), os.path.join(work, "sshd_config.d"))
        servers = {}
        for backend in (B1, B2):  # one after the other: both write the same copy of the configuration
            log = open(os.path.join(work, backend + ".log"), "w")
            servers[backend] = subprocess.Popen(
                in_ns(backend, os.path.join(HERE, "test-sshd"), work, ADDRESSES[backend][1], str(PORT), game),
                stderr=log)
            started.append(servers[backend])
            wait_until(lambda: run(*in_ns(backend, "ss", "-Htln", f"( sport = :{PORT} )")).stdout, 20,
                       "sshd in " + backend)
        with open(os.path.join(work, "ssh_host_ed25519_key.pub")) as key:
            host_key = " ".join(key.read().split()[:2])
        with open(os.path.join(work, "known_hosts"), "w") as known:
            known.write(f"[127.0.0.1]:{PORT} {host_key}\n")
        balancer = subprocess.Popen(in_ns(LB, "haproxy", "-db", "-f", haproxy_config(work)),
                                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "haproxy.log"), "w"))
        started.append(balancer)
        wait_until(lambda: run(*in_ns(LB, "ss", "-Htln", f"( sport = :{PORT} )")).stdout, 20, "haproxy")

        # One address: its first 10 connections reach a server, the next is refused.
        probe = subprocess.run(in_ns(LB, sys.executable, "-c", PROBE, "11"), capture_output=True, text=True,
                               timeout=60)
        answers = probe.stdout.split()
        assert answers == ["ssh"] * 10 + ["refused"], "one address's connections: " + " ".join(answers) + probe.stderr

        # The crowd, spread over both servers.
        first = crowd(work, 24, 15, expect_lost=-1)
        assert first.stdout.readline().strip() == "all playing", "the crowd did not all come to play"
        on_b1, on_b2 = games_under(servers[B1], game), games_under(servers[B2], game)
        assert on_b1 >= 6 and on_b2 >= 6, f"players spread {on_b1} / {on_b2}"

        # The first server stops; the second keeps its players; new ones all play.
        end_tree(servers[B1])
        second = crowd(work, 10, 3, base="127.0.2.")
        second_out = second.communicate(timeout=300)[0].splitlines()[-1]
        first_out = first.communicate(timeout=300)[0].splitlines()[-1]
        print("the first crowd:", first_out)
        print("the second crowd:", second_out)
        lost = json.loads(first_out)["lost"]
        assert lost == on_b1, f"{lost} games lost, {on_b1} were on the stopped server"
        assert second.returncode == 0, "a player who came after the stop was lost or refused"
        # And the checks have found the stopped server out.
        wait_until(lambda: "games/game1 is DOWN" in read(os.path.join(work, "haproxy.log")), 30,
                   "the balancer to mark the stopped server down")
        print(f"spread {on_b1} / {on_b2}; {lost} lost with the stopped server; 10 of 10 new players played")
        return 0
    finally:
        for process in reversed(started):
            if process.poll() is None:
                end_tree(process)
        for ns in (LB, B1, B2):
            run("ip", "netns", "del", ns, check=False)
        shutil.rmtree(work, ignore_errors=True)


# Opens N connections from 127.0.0.9 at once, keeping each, and tells for
# each whether the server's greeting came ("ssh") or the balancer refused it.
PROBE = """
import socket, sys
held = []
for _ in range(int(sys.argv[1])):
    c = socket.socket(); c.settimeout(10); c.bind(("127.0.0.9", 0))
    try:
        c.connect(("127.0.0.1", %d))
        print("ssh" if c.recv(64).startswith(b"SSH-2.0-") else "refused")
    except OSError:  # reset or closed before the greeting, at connect or at read
        print("refused")
    held.append(c)
""" % PORT

if __name__ == "__main__":
    raise SystemExit(main())
