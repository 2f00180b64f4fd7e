#!/bin/sh
# Remakes the README's pictures (docs/pictures/: title, banner, advert, house) from the real game in a
# real terminal: xterm on a virtual X display (Xvfb), 80 x 25, UTF-8, with
# the keys typed by xdotool and the window taken by ImageMagick's import.
#
# The opening keeps its own time (the title glides in over about 10 seconds,
# the banner stands 4 seconds, then the advert types itself out), so the
# pictures are taken at moments of the game's clock, counted from the start.
#
#   tools/screenshots.sh [path/to/moonrattle]    (default: the release build)
set -eu
cd "$(dirname "$0")/.."
tools/install-deps --pictures

game=${1:-}
if [ -z "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target moonrattle
  game=build/release/app/moonrattle
fi
game=$(realpath "$game")
out=docs/pictures
mkdir -p "$out"

scratch=$(mktemp -d)
cleanup() {
  [ -n "${xterm_pid:-}" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

# A display of our own: Xvfb picks a free number and tells it on fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
while [ ! -s "$scratch/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

# The game waits for the go on a pipe, so that its clock starts once the
# window stands.
mkfifo "$scratch/go"
LC_ALL=C.UTF-8 xterm -T moonrattle-pictures -geometry 80x25+0+0 -tn xterm-256color \
  -fa 'DejaVu Sans Mono' -fs 11 -bg black -fg '#aaaaaa' -b 0 +sb \
  -e sh -c 'read go < "$1"; exec "$2"' sh "$scratch/go" "$game" &
xterm_pid=$!
window=$(xdotool search --sync --name moonrattle-pictures | head -n 1)
xdotool windowfocus --sync "$window"

shoot() {  # shoot NAME: the window as it stands, a small palette PNG
  import -window "$window" "$scratch/shot.png"
  convert "$scratch/shot.png" -strip -colors 16 "PNG8:$out/$1.png"
  echo "$out/$1.png"
}
type_line() {  # type_line TEXT: typed as a player types, then Enter
  xdotool type --delay 60 "$1"
  xdotool key Return
  sleep 0.7
}

echo go >"$scratch/go"
sleep 8    # the three title lines stand from about 6 s to 10 s
shoot title
sleep 4    # the banner stands from about 10 s to 14 s
shoot banner
sleep 9.5  # the advert has typed itself out at about 20 s
shoot advert
type_line y
sleep 1
for command in "GET CAN" I N E; do type_line "$command"; done
shoot house

# A machine too busy to keep the pace shows the wrong screen at a moment.
corner=$(convert "$out/title.png" -format '%[pixel:p{2,2}]' info:)
if [ "$corner" != "srgb(205,0,205)" ]; then
  echo "title.png shows no magenta title screen ($corner): run again on a quieter machine" >&2
  exit 1
fi
