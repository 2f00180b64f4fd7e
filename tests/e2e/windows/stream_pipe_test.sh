#!/bin/sh
# Through pipes at both ends (as Git Bash and mintty give a program), with LF
# line ends: the game plays its plain stream of lines to the farewell, 0.
. "$(dirname "$0")/wine_session.sh"

printf 'y\nL\nQ\n' | WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES='winealsa.drv,winepulse.drv,wineoss.drv=d' \
  "$wine" "$game" 2>"$work/err.txt" | cat >"$work/out.txt"
for line in ">L" "Living Room." "$(text farewell)"; do
  grep -qF -- "$line" "$work/out.txt" || fail "no '$line' through the pipe: $(cat "$work/out.txt")"
done
[ "$(grep -c "Living Room." "$work/out.txt")" = 2 ] || fail "L did not look again: $(cat "$work/out.txt")"
echo "passed"
