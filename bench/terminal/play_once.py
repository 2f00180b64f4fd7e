"""One run of one program in the pty: start, opening, turns, idling at the
prompt, quitting. Returns the run's figures by name."""

import statistics
import time

import proc_stats
from pty_session import PtySession
from turn import measure_turn

IDLE_SECONDS = 10.0
AFTER_QUIT_SECONDS = 1.9  # inside the game's 2 s pause (36 ticks, 1.98 s) after Q


def _cpu_ms(session, seconds):
    before = proc_stats.cpu(session.pid)
    session.read_for(seconds)
    ticks, exact = proc_stats.cpu(session.pid).seconds_since(before)
    return ticks * 1e3, exact * 1e3


def _turn_figures(turns, prefix):
    return {
        f"{prefix} first byte (ms)": statistics.median(t.first_ms for t in turns),
        f"{prefix} last byte (ms)": statistics.median(t.last_ms for t in turns),
        f"{prefix} bytes on the wire": statistics.median(t.wire_bytes for t in turns),
        f"{prefix} visible characters": statistics.median(t.visible_chars for t in turns),
        f"{prefix} wire / visible": statistics.median(t.wire_bytes / t.visible_chars for t in turns),
    }


def play_once(player, turns_each=8, dump=None):
    session = PtySession(player.argv)
    try:
        session.wait_for(lambda s: s.first_byte_at is not None, limit=10)
        figures = {"startup to first byte (ms)": (session.first_byte_at - session.started_at) * 1e3}
        player.open(session)

        looks = [measure_turn(session, player.prompt, player.look) for _ in range(turns_each)]
        moves = [measure_turn(session, player.prompt, player.moves[i % 2]) for i in range(turns_each)]
        figures.update(_turn_figures(looks, "look:"))
        figures.update(_turn_figures(moves, "move:"))
        if dump is not None:
            _dump_turn(session, player, dump)

        ticks, exact = _cpu_ms(session, IDLE_SECONDS)
        figures["CPU in 10 s at the prompt, stat (ms)"] = ticks
        figures["CPU in 10 s at the prompt, schedstat (ms)"] = exact

        player.quit(session)
        # The whole run's CPU so far, to show that the counters do count.
        figures["CPU from start to quit, schedstat (ms)"] = proc_stats.cpu(session.pid).exact_ns / 1e6
        ticks, exact = _cpu_ms(session, AFTER_QUIT_SECONDS)
        figures["CPU in 1.9 s after quit, stat (ms)"] = ticks
        figures["CPU in 1.9 s after quit, schedstat (ms)"] = exact
        figures["peak resident memory (KiB)"] = proc_stats.peak_resident_kib(session.pid)

        player.after_quit_wait(session)
        figures["exit status"] = session.wait_exit()
        return figures
    except BaseException:
        session.kill()
        raise


def _dump_turn(session, player, path):
    """Keeps the raw bytes of one look turn, to see what the terminal is sent."""
    echo = []
    for byte in player.look.encode("latin-1"):
        session.send(bytes([byte]))
        echo += session.read_until_quiet(0.05)
    session.send(b"\r")
    answer = session.read_until_quiet(0.05)
    with open(path, "w") as out:
        out.write(f"# {player.name}: one '{player.look}' turn, {time.strftime('%Y-%m-%d')}\n")
        out.write("echo:   " + repr(b"".join(c.data for c in echo)) + "\n")
        out.write("answer: " + repr(b"".join(c.data for c in answer)) + "\n")
