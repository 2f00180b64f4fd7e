#!/bin/sh
# The console window closes under the game (here the pane goes away): the
# game ends at once, not at its next key.
. "$(dirname "$0")/wine_session.sh"

start_game 80 25
take_the_job
pid=$(game_pid)
[ -n "$pid" ] || fail "no game process"
tmux -S "$socket" kill-server
ended "$pid" 5 || fail "the game still runs five seconds after its window closed"
echo "passed"
