"""How to play each measured program: getting past its opening, the turns
that compare (a look, and a move there and back), and how to leave it."""

import re


def _cursor_line(session):
    return session.lines()[session.cursor_row()].rstrip()


class Moonrattle:
    name = "moonrattle"
    prompt = ">"
    look = "L"
    moves = ("N", "S")  # Living Room to East Hall and back

    def __init__(self, binary):
        self.argv = [binary]

    def open(self, session):
        # The opening's pauses end on a key press: press one whenever the
        # output rests. Keys pressed before the question are dropped by the game.
        session.wait_for(lambda s: "(y/n)" in s.text(), limit=60,
                         on_quiet=lambda s: s.send(b" "))
        session.wait_for(lambda s: _cursor_line(s) == ">", limit=10)
        session.read_until_quiet(0.1)
        session.send(b"y\r")
        session.wait_for(lambda s: "Living Room." in s.text() and _cursor_line(s) == ">", limit=10)
        session.read_until_quiet(0.2)

    def quit(self, session):
        """Leaves the game; returns what answers the quit, then the wait that follows it
        is measured by the caller while the program still runs."""
        session.send(b"Q")
        session.read_until_quiet(0.05)
        session.send(b"\r")
        session.wait_for(lambda s: "Available now!" in s.text(), limit=5)
        session.read_until_quiet(0.05)

    def after_quit_wait(self, session):
        pass  # the pause ends by itself and the program exits


class Adventure:
    name = "bsdgames adventure"
    prompt = ""
    look = "look"
    moves = ("w", "e")  # end of road to the hill and back

    def __init__(self, binary="/usr/games/adventure"):
        self.argv = [binary]

    def open(self, session):
        session.wait_for(lambda s: "instructions?" in s.text(), limit=10)
        session.read_until_quiet(0.1)
        session.send(b"n\r")
        session.wait_for(lambda s: re.search(r"end of a road", s.text()) is not None, limit=10)
        session.read_until_quiet(0.2)

    def quit(self, session):
        session.send(b"quit\r")
        session.wait_for(lambda s: "really want to quit" in s.text(), limit=5)
        session.read_until_quiet(0.05)

    def after_quit_wait(self, session):
        session.send(b"y\r")
