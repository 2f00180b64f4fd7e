#!/bin/sh
# Makes the Debian package and checks it as a player gets it: lintian finds
# no error, the control fields are right, and the game unpacked into a
# scratch root answers --version and --help, refuses a wrong argument and
# plays through a pipe; its manual page renders without a warning. Then the
# server's package beside it: lintian, its fields and files, its sshd
# configuration as sshd reads it and its unit as systemd does, and both
# packages installed, played over ssh and purged out of the machine's sight.
set -eu
cd "$(dirname "$0")/.."

cmake --workflow --preset package
version=$(sed -n 's/^project(moonrattle VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="build/release/moonrattle_${version}_$(dpkg --print-architecture).deb"
echo "Checking $deb ($(stat -c %s "$deb") bytes)"

lintian --fail-on error --display-info "$deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
[ "$(dpkg-deb -f "$deb" Section)" = games ]
dpkg-deb -f "$deb" Depends | grep -q 'libtinfo6'
[ "$(dpkg-deb -f "$deb" Recommends)" = libasound2 ]

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
game="$root/usr/games/moonrattle"

[ "$("$game" --version | head -n 1)" = "moonrattle $version" ]
"$game" --help | grep -q '^Usage: moonrattle'
status=0
"$game" --no-such-option 2>"$root/misuse" >/dev/null || status=$?
[ "$status" -eq 2 ] && grep -q '^Usage: moonrattle' "$root/misuse"

printf 'y\nq\n' | "$game" >"$root/transcript"
grep -q 'Available now!' "$root/transcript"

man --warnings -l "$root/usr/share/man/man6/moonrattle.6.gz" 2>"$root/man-warnings" >/dev/null
[ ! -s "$root/man-warnings" ] || { cat "$root/man-warnings"; exit 1; }
echo "The package is sound."

server="build/release/moonrattle-server_${version}_all.deb"
echo "Checking $server ($(stat -c %s "$server") bytes)"
lintian --fail-on error,warning --display-info "$server"
[ "$(dpkg-deb -f "$server" Version)" = "$version" ]
dpkg-deb -f "$server" Depends | grep -q "^moonrattle (= $version), openssh-server"
dpkg-deb --ctrl-tarfile "$server" | tar -xO ./conffiles | grep -qx /etc/moonrattle-server/sshd_config
dpkg -x "$server" "$root"
[ -x "$root/usr/libexec/moonrattle-server/play-session" ]
ssh-keygen -q -t ed25519 -N '' -f "$root/test_host_key"
# The file's own host key is made at install: a scratch one stands in. sshd
# checks for its empty directory too, which its unit makes when it starts.
mkdir -p /run/sshd
/usr/sbin/sshd -t -f "$root/etc/moonrattle-server/sshd_config" -o HostKey="$root/test_host_key" 2>"$root/sshd-check" ||
  { cat "$root/sshd-check"; exit 1; }
systemd-analyze verify "$root/lib/systemd/system/moonrattle-server.service"
packaging/ssh/check-install.sh "$deb" "$server"
echo "The server's package is sound."
