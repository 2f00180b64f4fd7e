#!/bin/sh
# The game under wine from the opening to Q: the job taken, a walk with GET
# and I, a line edited with the editing keys, and the farewell with status 0.
# (play_test.sh plays the whole evening.)
. "$(dirname "$0")/wine_session.sh"

start_game 80 25
wait_for "$(text titleLines | head -1 | two_columns_a_cell)" || fail "no opening"
set -- $(cursor)
[ "$1" = 0 ] || fail "the cursor shows during the opening"
take_the_job
# The cursor stands after the prompt while the line is read.
prompt_row=$(screen | awk '{ sub(/ +$/, "") } $0 == ">" { row = NR - 1 } END { print row }')
[ "$(cursor)" = "1 1 $prompt_row" ] || fail "the cursor is at $(cursor), not after the prompt on row $prompt_row"

for step in "N|eastHall" "W|westHall" "U|stairway" "U|foyer" "E|bathroom" "U|attic" "GET KEY|keyTaken"; do
  answered "${step%%|*}" "$(text "${step#*|}" | head -1)" || fail "${step%%|*} was not answered with ${step#*|}"
done
answered I "A key" || fail "I does not list the key"

# Esc erases "XYZ". "D GARBAGE": Home, Ctrl+Right to GARBAGE, Ctrl+Left
# back to D and Ctrl+Right again, Ctrl+End erases GARBAGE, Backspace the
# space; Home, Delete the D, Insert and a D typed in front again; End,
# Left and Right, and Enter: "D" goes down to the bathroom.
wait_for_prompt || fail "no prompt for the edited line"
type_text "XYZ"
press Escape
type_text "D GARBAGE"
press_home
press C-Right C-Left C-Right C-End BSpace
press_home
press DC IC
type_text "D"
press_end
press Left Right Enter
shown_below D "$(text bathroom | head -1)" || fail "the edited line was not D, or not answered"
screen | grep -qF "GARBAGE" && fail "what Ctrl+End erased is still shown"

wait_for_prompt || fail "no prompt for Q"
type_line Q
wait_for "$(text farewell)" || fail "no farewell"
status=$(exit_status)
[ "$status" = 0 ] || fail "exit status $status, not 0"
[ "$(stty_before)" = "$(stty_after)" ] || fail "the terminal's modes changed: $(stty_before) / $(stty_after)"
# The last screen stays, with the cursor shown again below its text.
screen | grep -qF "$(text farewell)" || fail "the last screen was cleared"
cursor_shown_below_text
echo "passed"
