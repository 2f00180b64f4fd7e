#!/bin/sh
# Waiting at the prompt the game uses no processor time; and when the
# console window closes under it (here the pane goes away), the game ends at
# once, not at its next key.
. "$(dirname "$0")/wine_session.sh"

start_game 80 25
take_the_job
pid=$(game_pid)
[ -n "$pid" ] || fail "no game process"
before=$(cpu_ticks "$pid")
sleep 3
after=$(cpu_ticks "$pid")
echo "processor time waiting 3 s at the prompt: $((after - before)) ticks"
# A tick (10 ms) of slack in three seconds, for wine's own housekeeping.
[ $((after - before)) -le 1 ] || fail "the game used $((after - before)) ticks in 3 s waiting for a key"
tmux -S "$socket" kill-server
ended "$pid" 5 || fail "the game still runs five seconds after its window closed"
echo "passed"
