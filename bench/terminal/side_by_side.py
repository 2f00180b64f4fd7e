#!/usr/bin/python3
"""The game and the classic C text adventure in two pseudo-terminals at once,
their turns interleaved, so that both meet the same machine at the same
moment: Enter to the complete answer, the CPU each turn costs and that of
one key's echo alone, the
resident and private memory each keeps at its prompt (after the turns, well
past the opening's last tone), and (a separate
interleaved series) start to the first byte on the pty.

A second build of the game (`--also LABEL=BINARY`, main's binary, say) plays
in a third pty, its turns interleaved with the other two, so that before and
after are measured in the same run.

usage: side_by_side.py GAME_BINARY [--also LABEL=BINARY ...] [--rounds 3]
                       [--turns 30] [--starts 30] [--peer /usr/games/adventure]
                       [--json FILE]
"""

import argparse
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import proc_stats  # noqa: E402
from pty_session import PtySession  # noqa: E402
from players import Adventure, Moonrattle  # noqa: E402
from turn import QUIET, measure_turn  # noqa: E402

SETTLE = 0.5  # at the prompt, after the turns, before the memory is read


def memory_at_prompt(pid):
    """Rss and Private_Dirty (KiB) of the whole process, from smaps_rollup."""
    figures = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, _, rest = line.partition(":")
            if name in ("Rss", "Private_Dirty", "Private_Clean"):
                figures[name] = int(rest.split()[0])
    return figures


def echo_cpu_us(session):
    """The CPU of one key's echo alone: a key typed and erased at the prompt
    (two echoes, no answer), halved. A program whose kernel echoes its cooked
    line does not wake for them at all."""
    before = proc_stats.cpu(session.pid)
    for key in (b"x", b"\x7f"):
        session.send(key)
        session.read_until_quiet(QUIET)
    _, cpu_seconds = proc_stats.cpu(session.pid).seconds_since(before)
    return cpu_seconds * 1e6 / 2


def play_turns(players, sessions, rounds, turns):
    """Every turn of every player, interleaved: turn i of each player in turn,
    the order of the players rotating so that none always goes first; before
    each turn, a key typed and erased, for the CPU of an echo."""
    results = {player.name: {"latency_ms": [], "first_ms": [], "cpu_us": [], "echo_cpu_us": []}
               for player in players}
    for round_number in range(rounds):
        for turn in range(turns):
            order = players[turn % len(players):] + players[:turn % len(players)]
            for player in order:
                session = sessions[player.name]
                results[player.name]["echo_cpu_us"].append(echo_cpu_us(session))
                command = player.look if turn % 2 == 0 else player.moves[(turn // 2) % 2]
                before = proc_stats.cpu(session.pid)
                figures = measure_turn(session, player.prompt, command)
                _, cpu_seconds = proc_stats.cpu(session.pid).seconds_since(before)
                results[player.name]["latency_ms"].append(figures.last_ms)
                results[player.name]["first_ms"].append(figures.first_ms)
                results[player.name]["cpu_us"].append(cpu_seconds * 1e6)
        print(f"round {round_number + 1}/{rounds}: done", file=sys.stderr)
    return results


def start_times(players, starts):
    """Fork to the first byte on the pty, each player started in turn."""
    times = {player.name: [] for player in players}
    for start in range(starts):
        order = players[start % len(players):] + players[:start % len(players)]
        for player in order:
            session = PtySession(player.argv)
            try:
                session.wait_for(lambda s: s.first_byte_at is not None, limit=10)
                times[player.name].append((session.first_byte_at - session.started_at) * 1e3)
            finally:
                session.kill()
    return times


def quantiles(values):
    ordered = sorted(values)
    return statistics.median(ordered), ordered[len(ordered) // 4], ordered[(3 * len(ordered)) // 4]


def row(name, values_by_player, players, peer, digits):
    cells = []
    peer_median = statistics.median(values_by_player[peer.name])
    for player in players:
        median, low, high = quantiles(values_by_player[player.name])
        ratio = "" if player is peer or peer_median == 0 else f" ({median / peer_median:.2f}x)"
        cells.append(f"{median:.{digits}f} [{low:.{digits}f}..{high:.{digits}f}]{ratio}")
    return f"| {name} | " + " | ".join(cells) + " |"


def table(players, peer, turns, starts, memory):
    lines = ["| figure: median [quartiles] (x peer) | " + " | ".join(p.name for p in players) + " |",
             "|---|" + "---|" * len(players)]
    lines.append(row("Enter to the complete answer (ms)", {n: t["latency_ms"] for n, t in turns.items()},
                     players, peer, 3))
    lines.append(row("Enter to the first byte (ms)", {n: t["first_ms"] for n, t in turns.items()},
                     players, peer, 3))
    lines.append(row("CPU a turn, keys and answer (µs)", {n: t["cpu_us"] for n, t in turns.items()},
                     players, peer, 0))
    lines.append(row("CPU of one key's echo (µs)", {n: t["echo_cpu_us"] for n, t in turns.items()},
                     players, peer, 0))
    if starts:
        lines.append(row("start to the first byte (ms)", starts, players, peer, 2))
    for figure in ("Rss", "Private_Dirty"):
        values = {name: [m[figure]] for name, m in memory.items()}
        lines.append(row(f"{figure} at the prompt (KiB)", values, players, peer, 0))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--also", action="append", default=[], metavar="LABEL=BINARY")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--turns", type=int, default=30, help="turns of each program per round")
    parser.add_argument("--starts", type=int, default=30, help="starts of each program")
    parser.add_argument("--peer", default="/usr/games/adventure")
    parser.add_argument("--json")
    args = parser.parse_args()

    games = [Moonrattle(args.binary)]
    for also in args.also:
        label, _, binary = also.partition("=")
        game = Moonrattle(binary)
        game.name = label
        games.append(game)
    peer = Adventure(args.peer)
    players = games + [peer]

    # A binary written moments ago has its pages still dirty in the page
    # cache, which smaps counts as the process's own private dirty memory.
    os.sync()
    load_before = os.getloadavg()[0]
    sessions = {}
    try:
        for player in players:
            session = PtySession(player.argv)
            sessions[player.name] = session
            session.wait_for(lambda s: s.first_byte_at is not None, limit=10)
            player.open(session)
        turns = play_turns(players, sessions, args.rounds, args.turns)
        time.sleep(SETTLE)
        memory = {player.name: memory_at_prompt(sessions[player.name].pid) for player in players}
        for player in players:
            player.quit(sessions[player.name])
            player.after_quit_wait(sessions[player.name])
            sessions[player.name].wait_exit()
    finally:
        for session in sessions.values():
            if not session.exited:
                session.kill()
    starts = start_times(players, args.starts) if args.starts else {}
    load_after = os.getloadavg()[0]

    print(table(players, peer, turns, starts, memory))
    print(f"\nload average (1 min) {load_before:.1f} before, {load_after:.1f} after; "
          f"{args.rounds} rounds of {args.turns} turns, {args.starts} starts each")
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"turns": turns, "starts": starts, "memory": memory,
                       "load": [load_before, load_after]}, out, indent=1)


if __name__ == "__main__":
    main()
