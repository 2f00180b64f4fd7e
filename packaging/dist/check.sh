#!/bin/sh
# Makes every download (cmake --workflow --preset dist) twice, the second
# time from fresh build folders, and checks the release folder as the
# channels get it: the files it holds, SHA256SUMS, the two runs byte for
# byte; both Debian packages by lintian, their launcher by
# desktop-file-validate, their AppStream metainfo by appstreamcli and their
# game by pipe; the Linux tarballs' contents, the libraries and the oldest
# glibc they need, and each game played by pipe (the aarch64 ones under
# qemu-user); the web zip played in Chromium from a sub-path in an iframe;
# the package managers' manifests against the project's schemas of their
# fields, with the zip's address, SHA-256 and program in them.
set -eu
cd "$(dirname "$0")/../.."
version=$(sed -n 's/^project(moonrattle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist=build/dist
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "dist: $*" >&2; exit 1; }

cmake --workflow --preset dist
cp -a "$dist" "$work/first"
# The second run builds again from nothing (the Windows build is held to its
# bytes by its own reproducible test, and kept).
rm -rf build/release build/release-arm64 build/tarball build/tarball-arm64 build/web
cmake --workflow --preset dist
for file in "$work/first"/*; do
  cmp "$file" "$dist/$(basename "$file")" || fail "$(basename "$file") differs between two runs"
done

expected="Moonrattle.Moonrattle.installer.yaml
Moonrattle.Moonrattle.locale.en-US.yaml
Moonrattle.Moonrattle.yaml
SHA256SUMS
moonrattle-$version-linux-aarch64.tar.gz
moonrattle-$version-linux-x86_64.tar.gz
moonrattle-$version-web.zip
moonrattle-$version-win64.zip
moonrattle.scoop.json
moonrattle_${version}_amd64.deb
moonrattle_${version}_arm64.deb"
[ "$(cd "$dist" && ls | LC_ALL=C sort)" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
  fail "the release folder holds: $(ls "$dist")"
(cd "$dist" && sha256sum --strict -c SHA256SUMS)
[ "$(wc -l <"$dist/SHA256SUMS")" = "$(($(echo "$expected" | wc -l) - 1))" ] || fail "SHA256SUMS misses a file"
ls -l "$dist"

for arch in amd64 arm64; do
  deb="$dist/moonrattle_${version}_$arch.deb"
  lintian --fail-on error,warning --display-info "$deb"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "$deb is for $(dpkg-deb -f "$deb" Architecture)"
  dpkg-deb -f "$deb" Depends | grep -q libtinfo6 || fail "$deb does not depend on libtinfo6"
  # The launcher and the software centre's page, as the desktop reads them.
  root="$work/root-$arch"
  dpkg -x "$deb" "$root"
  desktop-file-validate "$root/usr/share/applications/org.example.moonrattle.desktop"
  grep -qx 'Terminal=true' "$root/usr/share/applications/org.example.moonrattle.desktop" || fail "no Terminal=true"
  grep -qx 'Categories=Game;AdventureGame;' "$root/usr/share/applications/org.example.moonrattle.desktop" ||
    fail "not in the Game category"
  appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.moonrattle.metainfo.xml"
  [ -s "$root/usr/share/icons/hicolor/128x128/apps/moonrattle.png" ] || fail "$deb has no icon"
  # Its game by pipe (arm64's under qemu-user, with arm64's libraries).
  run=""
  [ "$arch" = amd64 ] || run="qemu-aarch64 -L /usr/aarch64-linux-gnu"
  # shellcheck disable=SC2086
  printf 'y\ni\nq\n' | LANG=C.UTF-8 $run "$root/usr/games/moonrattle" >"$work/$arch-deb.out"
  grep -q 'You are empty-handed.' "$work/$arch-deb.out" || fail "$deb's game did not play: $(cat "$work/$arch-deb.out")"
done

# Each game answers by pipe; the aarch64 one under qemu-user, with arm64's
# libraries from the multiarch folders.
for arch in x86_64 aarch64; do
  tarball="$dist/moonrattle-$version-linux-$arch.tar.gz"
  name="moonrattle-$version-linux-$arch"
  size=$(stat -c %s "$tarball")
  [ "$size" -lt 1000000 ] || fail "$tarball is $size bytes, not under 1 MB"
  [ "$(tar tzf "$tarball" | LC_ALL=C sort | tr '\n' ' ')" = \
    "$name/ $name/LICENSE $name/README.md $name/moonrattle $name/moonrattle.6 " ] || fail "$tarball holds $(tar tzf "$tarball")"
  tar xzf "$tarball" -C "$work"
  game="$work/$name/moonrattle"
  objdump=objdump
  run=""
  if [ "$arch" = aarch64 ]; then
    objdump=aarch64-linux-gnu-objdump
    run="qemu-aarch64 -L /usr/aarch64-linux-gnu"
  fi
  # (The dynamic loader is named on x86_64, not on aarch64: glibc's either way.)
  needed=$($objdump -p "$game" | sed -n 's/^ *NEEDED *//p' | grep -v '^ld-linux-' | LC_ALL=C sort | tr '\n' ' ')
  [ "$needed" = "libc.so.6 libm.so.6 libtinfo.so.6 " ] || fail "$name needs $needed"
  glibc=$($objdump -T "$game" | grep -o 'GLIBC_[0-9.]*' | sort -uV | tail -n 1)
  echo "$name needs $needed; the oldest glibc it runs on: ${glibc#GLIBC_}"
  # shellcheck disable=SC2086
  [ "$($run "$game" --version | head -n 1)" = "moonrattle $version" ] || fail "$name --version"
  # shellcheck disable=SC2086
  printf 'y\ni\nq\n' | LANG=C.UTF-8 $run "$game" >"$work/$arch.out"
  grep -q 'You are empty-handed.' "$work/$arch.out" || fail "$name did not play: $(cat "$work/$arch.out")"
done

web="$dist/moonrattle-$version-web.zip"
size=$(stat -c %s "$web")
[ "$size" -lt 163840 ] || fail "$web is $size bytes, not under 160 KB"
unzip -Z1 "$web" | grep -qx index.html || fail "no index.html at the root of $web"
unzip -Z1 "$web" | grep -qx moonrattle.wasm || fail "no moonrattle.wasm at the root of $web"

# Served as a game-hosting site serves it: from a sub-path, on an origin of
# its own, in an iframe of the site's page; Chromium plays it to the first
# answer.
mkdir "$work/web"
unzip -q "$web" -d "$work/web"
node tests/e2e/browser/zip_in_frame.mjs "$work/web"

/usr/bin/python3 packaging/manifests/check_manifests.py packaging/manifests/schemas "$dist" "$version"
echo "The release folder is sound."
