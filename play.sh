#!/bin/sh
# Build the game alone (the release preset: no tests, nothing but CMake, a
# compiler and ncurses) and start it in this terminal.
set -eu
cd "$(dirname "$0")"
tools/install-deps
cmake --preset release >/dev/null
cmake --build --preset release --target moonrattle
exec build/release/app/moonrattle
