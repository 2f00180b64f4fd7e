#!/bin/sh
# A file of moves written by Notepad (a byte-order mark, CR LF) in, a file
# out: the plain stream of lines, as on any other machine (UTF-8, LF line
# ends, nothing drawn), and the end of the moves ends the game with 0.
. "$(dirname "$0")/wine_session.sh"

printf '\357\273\277y\r\nI\r\n' >"$work/moves.txt"
status=0
WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES='winealsa.drv,winepulse.drv,wineoss.drv=d' "$wine" "$game" \
  <"$work/moves.txt" >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" = 0 ] || fail "status $status at the end of the moves: $(cat "$work/err.txt")"
for line in "And now..." "Want the job? (y/n)" ">y" "Living Room." ">I" "You are empty-handed."; do
  grep -qF -- "$line" "$work/out.txt" || fail "no '$line' in the output: $(cat "$work/out.txt")"
done
grep -qF "└───┘" "$work/out.txt" || fail "the banner's box drawing is not UTF-8: $(cat "$work/out.txt")"
[ "$(tr -d -c '\r' <"$work/out.txt" | wc -c)" = 0 ] || fail "the output has CR in it"
grep -qF "$(printf '\033')" "$work/out.txt" && fail "the output has escape sequences in it"
echo "passed"
