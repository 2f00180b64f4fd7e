#!/bin/sh
# Build everything and run every test: unit, scenario and end-to-end.
set -eu
cd "$(dirname "$0")"
tools/install-deps --test
cmake --preset default
cmake --build --preset default
ctest --preset default
