#!/bin/sh
# A file of moves written by Notepad (a byte-order mark, CR LF) in, a file
# out: the plain stream of lines (UTF-8, CR LF line ends as in Windows' text
# files, nothing drawn), and the end of the moves ends the game with 0. With
# /TRANSCRIPT (any case) the transcript file holds the same lines, and it is
# appended to.
. "$(dirname "$0")/wine_session.sh"

printf '\357\273\277y\r\nI\r\n' >"$work/moves.txt"
status=0
WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES='winealsa.drv,winepulse.drv,wineoss.drv=d' "$wine" "$game" \
  /TRANSCRIPT "$work/transcript.txt" <"$work/moves.txt" >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" = 0 ] || fail "status $status at the end of the moves: $(cat "$work/err.txt")"
for line in "And now..." "Want the job? (y/n)" ">y" "Living Room." ">I" "You are empty-handed."; do
  grep -qF -- "$line" "$work/out.txt" || fail "no '$line' in the output: $(cat "$work/out.txt")"
done
grep -qF "└───┘" "$work/out.txt" || fail "the banner's box drawing is not UTF-8: $(cat "$work/out.txt")"
lines=$(wc -l <"$work/out.txt")
[ "$lines" -gt 10 ] || fail "too few lines: $(cat "$work/out.txt")"
[ "$(grep -c "$(printf '\r')\$" "$work/out.txt")" = "$lines" ] || fail "a line of the output does not end in CR LF"
[ "$(tr -d -c '\r' <"$work/out.txt" | wc -c)" = "$lines" ] || fail "a CR in the output ends no line"
cmp -s "$work/out.txt" "$work/transcript.txt" || fail "the transcript differs from the output: $(cat "$work/transcript.txt")"
printf 'n\r\n' | WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES='winealsa.drv,winepulse.drv,wineoss.drv=d' \
  "$wine" "$game" --transcript "$work/transcript.txt" >"$work/second.txt" 2>"$work/err.txt" || fail "status $? the second time"
cat "$work/out.txt" "$work/second.txt" | cmp -s - "$work/transcript.txt" || fail "the second game was not appended"
grep -qF "$(printf '\033')" "$work/out.txt" && fail "the output has escape sequences in it"
echo "passed"
