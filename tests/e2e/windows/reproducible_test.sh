#!/bin/sh
# Two builds of one commit give the same moonrattle.exe, byte for byte: the
# program built again from the same sources in a folder of its own (another
# path, another time) is compared with the one this build made.
#
#   sh reproducible_test.sh CMAKE SOURCE_DIR TOOLCHAIN_FILE MOONRATTLE_EXE
set -eu
cmake=$1
source=$2
toolchain=$3
game=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" -S "$source" -B "$work/again" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DMOONRATTLE_TESTS=OFF >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
"$cmake" --build "$work/again" --target moonrattle -j 4 >>"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
if ! cmp "$game" "$work/again/app/moonrattle.exe"; then
  echo "FAILED: a second build of moonrattle.exe differs" >&2
  exit 1
fi
echo "the same $(wc -c <"$game") bytes from a second build"
echo "passed"
