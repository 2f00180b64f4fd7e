#!/usr/bin/python3
"""Plays the game and a classic C text adventure side by side in an 80 x 25
pseudo-terminal, several runs each, and prints every figure with its median
and range over the runs, the ratio of the two, and the target it is held to.

usage: measure.py GAME_BINARY [--runs N] [--peer /usr/games/adventure]
                  [--json FILE] [--dump-dir DIR]
"""

import argparse
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from play_once import play_once  # noqa: E402
from players import Adventure, Moonrattle  # noqa: E402

# figure: the targets the game's median is held to, each (label, check)
UNDER_1_MS = ("< 1 ms", lambda ours, peer: ours < 1.0)
PEER_AND_A_HALF = ("<= 1.5 x peer", lambda ours, peer: ours <= 1.5 * peer)
WIRE_RATIO = ("<= 1.2", lambda ours, peer: ours <= 1.2)
TARGETS = {
    "CPU in 10 s at the prompt, schedstat (ms)": [UNDER_1_MS],
    "CPU in 1.9 s after quit, schedstat (ms)": [UNDER_1_MS],
    "look: last byte (ms)": [UNDER_1_MS, PEER_AND_A_HALF],
    "move: last byte (ms)": [UNDER_1_MS, PEER_AND_A_HALF],
    "look: wire / visible": [WIRE_RATIO],
    "move: wire / visible": [WIRE_RATIO],
    "peak resident memory (KiB)": [("< 6144 KiB", lambda ours, peer: ours < 6144)],
    "startup to first byte (ms)": [("< 20 ms", lambda ours, peer: ours < 20.0)],
}


def summary(values):
    return statistics.median(values), min(values), max(values)


def number(value):
    return f"{value:.0f}" if abs(value) >= 100 else f"{value:.3g}"


def cell(values):
    median, low, high = summary(values)
    return f"{number(median)} [{number(low)} .. {number(high)}]"


def table(ours_runs, peer_runs):
    names = list(ours_runs[0].keys())
    rows = ["| figure | moonrattle: median [range] | peer: median [range] | ratio | target | met |",
            "|---|---|---|---|---|---|"]
    for name in names:
        ours = [run[name] for run in ours_runs]
        peer = [run[name] for run in peer_runs]
        ours_median, peer_median = statistics.median(ours), statistics.median(peer)
        ratio = f"{ours_median / peer_median:.2f}" if peer_median else "-"
        targets = TARGETS.get(name, [])
        target = ", ".join(label for label, _ in targets)
        met = ", ".join("yes" if check(ours_median, peer_median) else "**no**" for _, check in targets)
        rows.append(f"| {name} | {cell(ours)} | {cell(peer)} | {ratio} | {target} | {met} |")
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--turns", type=int, default=8, help="turns of each kind per run")
    parser.add_argument("--peer", default="/usr/games/adventure")
    parser.add_argument("--json")
    parser.add_argument("--dump-dir", help="keep the raw bytes of one look turn of each program here")
    args = parser.parse_args()

    players = [Moonrattle(args.binary), Adventure(args.peer)]
    runs = {player.name: [] for player in players}
    for run in range(args.runs):
        for player in players:  # interleaved, so that both meet the same machine
            dump = None
            if args.dump_dir and run == 0:
                dump = os.path.join(args.dump_dir, player.name.replace(" ", "_") + "_turn.txt")
            figures = play_once(player, args.turns, dump)
            runs[player.name].append(figures)
            print(f"run {run + 1}/{args.runs} {player.name}: done", file=sys.stderr)

    print(table(runs[players[0].name], runs[players[1].name]))
    if args.json:
        with open(args.json, "w") as out:
            json.dump(runs, out, indent=1)


if __name__ == "__main__":
    main()
