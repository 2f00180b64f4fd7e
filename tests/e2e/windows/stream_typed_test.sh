#!/bin/sh
# The lines written to a file, the moves typed into the console window,
# which edits each line itself (ReadConsoleW): the file holds the game's
# lines and the moves after their prompts, and the game ends with 0.
. "$(dirname "$0")/wine_session.sh"

redirect=">'$work/typed.txt'"
start_game 80 25
within 60 grep -qsF "Want the job? (y/n)" "$work/typed.txt" ||
  fail "no question in the file: $(cat "$work/typed.txt")"
type_line y
type_line q
status=$(exit_status 30)
[ "$status" = 0 ] || fail "status $status typing into the console"
for line in ">y" "Living Room." ">q" "Look out for Moonrattle II"; do
  grep -qF -- "$line" "$work/typed.txt" || fail "no '$line' in the file: $(cat "$work/typed.txt")"
done
echo "passed"
