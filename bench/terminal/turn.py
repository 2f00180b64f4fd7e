"""One turn as a player makes it: type the command key by key, press Enter,
and watch the answer arrive."""

from dataclasses import dataclass

QUIET = 0.050  # the answer is over once nothing has come for this long


@dataclass
class TurnFigures:
    first_ms: float      # Enter to the first byte the program wrote in answer
    last_ms: float       # Enter to the last byte of the answer (the quiet after it not counted)
    wire_bytes: int      # bytes written to the terminal: the echo of the keys and the answer
    visible_chars: int   # characters a player sees: the typed line and the answer's lines


def type_keys(session, command):
    """Types the command one key at a time, as a player does, waiting for each
    echo; returns the number of bytes the echo took."""
    echoed = 0
    for byte in command.encode("latin-1"):
        session.send(bytes([byte]))
        echoed += sum(len(c.data) for c in session.read_until_quiet(QUIET))
    return echoed


def answer_rows(session, prompt, command):
    """The screen rows of the answer: below the row that shows the typed line,
    down to the cursor's row (where a prompt-showing program waits again)."""
    lines = session.lines()
    cursor = session.cursor_row()
    typed = prompt + command
    for row in range(cursor - 1, -1, -1):
        if lines[row].rstrip() == typed:
            return lines[row + 1:cursor + 1]
    raise RuntimeError(f"the typed line {typed!r} is no longer on the screen:\n" + session.text())


def measure_turn(session, prompt, command):
    echo_bytes = type_keys(session, command)
    # In cooked mode the terminal driver, not the program, echoes the Enter as
    # CR LF at once; those bytes are the echo, not the start of the answer.
    driver_echo = 2 if session.kernel_echoes() else 0
    entered_at = session.send(b"\r")
    chunks = session.read_until_quiet(QUIET)
    if not chunks:
        raise RuntimeError(f"no answer to {command!r}:\n" + session.text())
    seen = 0
    first_at = None
    for chunk in chunks:
        seen += len(chunk.data)
        if first_at is None and seen > driver_echo:
            first_at = chunk.at
    answer_bytes = seen
    visible = len(command) + sum(len(row.rstrip()) for row in answer_rows(session, prompt, command))
    return TurnFigures(
        first_ms=(first_at - entered_at) * 1e3,
        last_ms=(chunks[-1].at - entered_at) * 1e3,
        wire_bytes=echo_bytes + answer_bytes,
        visible_chars=visible,
    )
