#!/bin/sh
# The game's place in a console window larger than the grid: centred, the
# margin in the forty-column mode's background while that mode is shown and
# black after it; and the notice in a window smaller than 80 x 24.
. "$(dirname "$0")/wine_session.sh"

# Row N (1-based) of the pane with its colours, as tmux writes them.
coloured_row() { coloured_screen | sed -n "${1}p"; }
# Whether a row sets the background to magenta (SGR 45).
on_magenta() { printf '%s\n' "$1" | grep -qE "$(printf '\033')\\[([0-9]+;)*45(;[0-9]+)*m"; }

start_game 100 30
first_title=$(text titleLines | head -1 | two_columns_a_cell)
wait_for "$first_title" || fail "no opening"
# The grid's 25 rows stand on rows 3-27, its 80 columns on 11-90.
top=$(coloured_row 1)
on_magenta "$top" || fail "the margin above the grid is not magenta: $top"
opening_row=$(screen | grep -nF "$first_title" | head -1 | cut -d: -f1)
[ "$opening_row" -ge 3 ] && [ "$opening_row" -le 27 ] || fail "the opening stands on row $opening_row"
take_the_job
first_room=$(text livingRoom | head -1)
room=$(screen | grep -F "$first_room")
case "$room" in
  "          $first_room"*) ;;
  *) fail "the text is not centred: '$room'" ;;
esac
top=$(coloured_row 1)
on_magenta "$top" && fail "the margin is still magenta in the text mode: $top"
side=$(coloured_row 15)
on_magenta "$side" && fail "the margin is still magenta in the text mode: $side"
end_game

start_game 79 24
wait_for_text windowTooSmall || fail "no notice of the size needed and the window's own"
echo "passed"
