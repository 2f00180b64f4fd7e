#!/bin/sh
# The options as a Windows program answers them: /? prints the help as
# --help does, with status 0; anything else the game refuses with 2.
. "$(dirname "$0")/wine_session.sh"

# The answers are text, with Windows' CR LF line ends.
run() { WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" "$@" </dev/null 2>"$work/err.txt" | tr -d '\r'; }

WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" '/?' >/dev/null 2>&1 || fail "status $? for /?"
help=$(run '/?')
case "$help" in
  "Usage: moonrattle [--plain] [--help | /? | --version]"*) ;;
  *) fail "/? printed: $help" ;;
esac
[ "$help" = "$(run --help)" ] || fail "/? and --help differ"
run --version | grep -qx "moonrattle [0-9.]*" || fail "no version"
status=0
WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" /h 2>"$work/err.txt" >/dev/null || status=$?
[ "$status" = 2 ] || fail "status $status for /h, not 2"
grep -qF "moonrattle: extra operand '/h'" "$work/err.txt" || fail "no complaint about /h: $(cat "$work/err.txt")"
echo "passed"
