#!/bin/sh
# Ctrl+C ends the game with "*Break*" and status 0, at a prompt with a line
# half typed and in a pause of the opening, and the last screen stays.
. "$(dirname "$0")/wine_session.sh"

start_game 80 25
take_the_job
type_text "NOR"
wait_for ">NOR" || fail "the line typed does not show"
press C-c
wait_for "$(text breakMark)" || fail "no *Break* after Ctrl+C at the prompt"
status=$(exit_status)
[ "$status" = 0 ] || fail "exit status $status after Ctrl+C, not 0"
screen | grep -qF ">NOR" || fail "the last screen was cleared"
screen | grep -qF "$(text livingRoom | head -1)" || fail "the last screen was cleared"
end_game

start_game 80 25
wait_for "$(text titleLines | head -1 | two_columns_a_cell)" || fail "no opening"
press C-c
wait_for "$(text breakMark | two_columns_a_cell)" || fail "no *Break* in the forty-column opening"
status=$(exit_status)
[ "$status" = 0 ] || fail "exit status $status after Ctrl+C in the opening, not 0"
echo "passed"
