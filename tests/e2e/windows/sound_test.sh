#!/bin/sh
# The advert's clicks through waveOut: wine hands them to ALSA, here a file
# device, and the file holds the game's square wave at its amplitude (6000),
# with silence between the clicks.
. "$(dirname "$0")/wine_session.sh"

sound_file="$work/sound.raw"
start_game 80 25
take_the_job
type_line Q
exit_status >/dev/null
[ -s "$sound_file" ] || fail "nothing reached the sound device"
# 16-bit samples: how many are at +6000, at -6000, silent, and anything else.
counts=$(od -An -v -td2 -w2 "$sound_file" | awk '
  $1 == 6000 { high++ } $1 == -6000 { low++ } $1 == 0 { silent++ }
  $1 != 6000 && $1 != -6000 && $1 != 0 { other++ }
  END { printf "%d %d %d %d", high, low, silent, other }')
set -- $counts
echo "samples at +6000: $1, at -6000: $2, silent: $3, in between: $4"
[ "$1" -gt 1000 ] && [ "$2" -gt 1000 ] || fail "no square wave at the game's amplitude"
[ "$3" -gt 1000 ] || fail "no silence between the clicks"
echo "passed"
