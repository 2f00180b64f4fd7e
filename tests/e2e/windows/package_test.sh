#!/bin/sh
# What Windows players download: moonrattle-<version>-win64.zip holds
# moonrattle.exe as built, README.txt and LICENSE.txt with CR LF line ends,
# in a folder of the zip's name, and a second package of the same build is
# the same bytes. The .exe carries its version, icon and manifest.
#
#   sh package_test.sh CPACK BUILD_DIR MOONRATTLE_EXE VERSION WINDRES
set -eu
cpack=$1
build=$2
game=$3
version=$4
windres=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

for run in first second; do
  (cd "$build" && "$cpack" -G ZIP -B "$work/$run" >"$work/$run.log" 2>&1) || fail "cpack: $(cat "$work/$run.log")"
  sleep 2  # a zip's times are counted in two seconds
done
zip="moonrattle-$version-win64.zip"
cmp "$work/first/$zip" "$work/second/$zip" || fail "two packages of one build differ"
echo "$zip: $(wc -c <"$work/first/$zip") bytes, moonrattle.exe $(wc -c <"$game") bytes"

python3 - "$work/first/$zip" "$game" "moonrattle-$version-win64" <<'PY' || fail "the zip's contents"
import sys, zipfile
path, game, folder = sys.argv[1:]
with zipfile.ZipFile(path) as z:
    names = sorted(z.namelist())
    expected = sorted(f"{folder}/{name}" for name in ("moonrattle.exe", "README.txt", "LICENSE.txt"))
    assert names == expected, names
    assert z.read(f"{folder}/moonrattle.exe") == open(game, "rb").read(), "not the .exe built"
    for name in ("README.txt", "LICENSE.txt"):
        text = z.read(f"{folder}/{name}")
        lines = text.split(b"\r\n")
        assert len(lines) > 10 and all(b"\n" not in line and b"\r" not in line for line in lines), name
    readme = z.read(f"{folder}/README.txt").decode("ascii")
    for needed in ("Extract", "moonrattle.exe", "    moonrattle\r\n", "moonrattle /?", "Ctrl+C", "AltGr"):
        assert needed in readme, needed
    assert "MIT License" in z.read(f"{folder}/LICENSE.txt").decode("ascii")
PY

resources=$("$windres" -i "$game" -O rc)
for needed in "Has 8 elements" "FILEVERSION $(echo "$version" | sed 's/\./, /g'), 0" \
              "VALUE \"ProductName\", \"Moonrattle\"" "VALUE \"ProductVersion\", \"$version\"" \
              "VALUE \"LegalCopyright\", \"Copyright (C) 2026 The Moonrattle developers\"" \
              "VALUE \"License\", \"License MIT" "level=\"\"asInvoker\"\"" \
              "supportedOS Id=\"\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"\""; do
  printf '%s\n' "$resources" | grep -qF -- "$needed" || fail "no '$needed' among the .exe's resources"
done
echo "passed"
