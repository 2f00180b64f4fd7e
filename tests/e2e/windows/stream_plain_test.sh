#!/bin/sh
# --plain in a console window: the plain stream of lines there too (for
# screen readers), the banner in its box-drawing characters whatever the
# console's code page, the moves typed into the console, which edits and
# echoes each line itself; the game ends with 0.
. "$(dirname "$0")/wine_session.sh"

command="'$wine' '$game' --plain"
start_game 80 25
wait_for "Want the job? (y/n)" 60 || fail "no question"
tmux -S "$socket" capture-pane -p -S -200 -t "$pane" | grep -qF "└───┘" || fail "no banner in box drawing"
type_line y
wait_for "Living Room." || fail "no living room"
type_line q
status=$(exit_status 30)
[ "$status" = 0 ] || fail "status $status with --plain"
screen | grep -qF "Look out for Moonrattle II" || fail "no farewell"
[ "$(screen | grep -c '^>q$')" = 1 ] || fail "the move is not shown once after its prompt"
echo "passed"
