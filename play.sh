#!/bin/sh
# Build the game and start it in this terminal.
set -eu
cd "$(dirname "$0")"
tools/install-deps
cmake --preset default >/dev/null
cmake --build --preset default --target moonrattle
exec build/default/app/moonrattle
