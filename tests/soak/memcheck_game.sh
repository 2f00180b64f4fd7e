#!/bin/sh
# One whole game of the real binary under valgrind's memcheck, its keys
# through a pipe (so the game runs on its plain-stream host): the job taken,
# every room walked, objects taken and dropped, the door opened, each remedy
# tried, then quit. Any memory error or a definite or indirect leak fails.
# usage: memcheck_game.sh MOONRATTLE_BINARY
set -eu
binary="$1"
log="${TMPDIR:-/tmp}/moonrattle-memcheck-$$.log"
trap 'rm -f "$log"' EXIT

keys='y
n
w
u
get plate
d
e
e
put plate
w
w
get tricycle
e
e
e
get wrench
drop tricycle
w
w
w
u
u
e
u
get key
i
d
w
d
d
e
s
open door
w
fix pipe with wrench
e
get spray can
n
w
u
u
w
spray bees
e
d
d
e
e
get leg of lamb
w
w
u
u
w
drop leg of lamb
n
get cigar
s
e
e
u
drop cigar
l
get the key
drop key on floor
help
save
xyzzy

q
'
status=0
printf '%s' "$keys" | valgrind --quiet --error-exitcode=101 --leak-check=full \
  --errors-for-leak-kinds=definite,indirect --log-file="$log" "$binary" >/dev/null || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "memcheck: the game ended with status $status"
  exit 1
fi
echo "memcheck: no error, no leak"
