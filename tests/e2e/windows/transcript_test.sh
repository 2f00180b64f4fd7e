#!/bin/sh
# /transcript in the console window: the game draws its screen as always, and
# the file gets the plain stream's lines, the lines typed among them, with
# Windows' CR LF line ends, each turn as it ends.
. "$(dirname "$0")/wine_session.sh"

command="'$wine' '$game' /Transcript '$(windows_path "$work/evening.txt")'"
start_game 80 25
take_the_job
answered I "$(text emptyHanded | head -1)" || fail "I was not answered"
wait_for_prompt || fail "no prompt after I"
# The turn is in the file while the game waits for the next line.
tr -d '\r' <"$work/evening.txt" | grep -qx ">I" || fail "no >I in the transcript: $(cat "$work/evening.txt")"
type_line Q
wait_for "$(text farewell)" || fail "no farewell"
status=$(exit_status)
[ "$status" = 0 ] || fail "exit status $status, not 0"
transcript=$(tr -d '\r' <"$work/evening.txt")
for line in "$(text advert)" ">y" "$(text livingRoom | head -1)" ">I" "$(text emptyHanded | head -1)" ">Q" \
  "$(text farewell)"; do
  printf '%s\n' "$transcript" | grep -qxF -- "$line" || fail "no '$line' in the transcript: $transcript"
done
lines=$(wc -l <"$work/evening.txt")
[ "$(grep -c "$(printf '\r')\$" "$work/evening.txt")" = "$lines" ] || fail "a line of the transcript does not end in CR LF"
grep -qF "$(printf '\033')" "$work/evening.txt" && fail "the transcript has escape sequences in it"
echo "passed"
