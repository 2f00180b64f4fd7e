#!/bin/sh
# The options as a Windows program answers them: /?, -?, /h and /help print
# the help as --help does, in any case, with status 0; /version the version;
# anything else the game refuses with 2.
. "$(dirname "$0")/wine_session.sh"

# The answers are text, with Windows' CR LF line ends.
run() { WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" "$@" </dev/null 2>"$work/err.txt" | tr -d '\r'; }

help=$(run '/?')
case "$help" in
  "Usage: moonrattle [--plain] [--transcript FILE] [--help | /? | --version]"*) ;;
  *) fail "/? printed: $help" ;;
esac
for spelling in /? -? /h /H /help /HELP --help --HELP; do
  WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" "$spelling" >/dev/null 2>&1 || fail "status $? for $spelling"
  [ "$help" = "$(run "$spelling")" ] || fail "$spelling printed: $(run "$spelling")"
done
for spelling in --version /version /VERSION; do
  run "$spelling" | grep -qx "moonrattle [0-9.]*" || fail "no version for $spelling"
done
status=0
WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" /x 2>"$work/err.txt" >/dev/null || status=$?
[ "$status" = 2 ] || fail "status $status for /x, not 2"
grep -qF "moonrattle: extra operand '/x'" "$work/err.txt" || fail "no complaint about /x: $(cat "$work/err.txt")"
# A transcript that cannot be opened: refused before the game, with 2.
status=0
WINEPREFIX="$prefix" WINEDEBUG=-all "$wine" "$game" /transcript 'Z:\no\such\folder\t.txt' </dev/null \
  2>"$work/err.txt" >"$work/out.txt" || status=$?
[ "$status" = 2 ] || fail "status $status for a transcript in no folder, not 2"
[ ! -s "$work/out.txt" ] || fail "the game started: $(cat "$work/out.txt")"
grep -qF "moonrattle: cannot open the transcript 'Z:\no\such\folder\t.txt'" "$work/err.txt" ||
  fail "no complaint about the transcript: $(cat "$work/err.txt")"
echo "passed"
