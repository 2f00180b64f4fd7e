#!/bin/sh
# Moves from a file, the lines written to the console window: they come out
# there as text (in UTF-16, whatever the console's code page), and the game
# ends with 0.
. "$(dirname "$0")/wine_session.sh"

printf 'y\r\nQ\r\n' >"$work/moves.txt"
redirect="<'$work/moves.txt'"
start_game 80 25
status=$(exit_status 60)
[ "$status" = 0 ] || fail "status $status with the console as output"
screen | grep -qF "Look out for Moonrattle II" || fail "the lines did not reach the console"
tmux -S "$socket" capture-pane -p -S -200 -t "$pane" | grep -qF "└───┘" ||
  fail "the banner's box drawing did not reach the console"
echo "passed"
