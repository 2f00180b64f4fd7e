#!/bin/sh
# The two packages installed, played over ssh and purged, on this machine
# but out of its sight: inside a mount namespace where /etc, /usr and /var
# are overlays that vanish with it, and a network namespace that has only
# its own loopback, so the installed sshd listens there alone. Checks what
# the maintainer scripts made (the play account with an empty password and
# the session script as its shell, the host key, the enabled unit), that a
# client logs in with no password and gets the game's one line without a
# terminal, that a forwarding is refused, and that a purge takes it all away.
# Root only; anyone else skips it.
# Usage: check-install.sh GAME.deb SERVER.deb
set -eu
if [ "$(id -u)" -ne 0 ]; then
  echo "Installing the packages needs root: skipped."
  exit 0
fi
game_deb=$(realpath "$1") server_deb=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/inside.sh" <<'INSIDE'
set -eu
for dir in etc usr var; do
  mkdir -p "$scratch/$dir.upper" "$scratch/$dir.work"
  mount -t overlay overlay -o "lowerdir=/$dir,upperdir=$scratch/$dir.upper,workdir=$scratch/$dir.work" "/$dir"
done
mount -t tmpfs tmpfs /run
ip link set lo up
dpkg -i "$game_deb" "$server_deb" >"$scratch/dpkg.log"
[ "$(getent passwd play | cut -d: -f6-7)" = /var/lib/moonrattle-server:/usr/libexec/moonrattle-server/play-session ]
[ "$(grep '^play:' /etc/shadow | cut -d: -f2)" = "" ]
[ -s /etc/moonrattle-server/ssh_host_ed25519_key ]
[ -L /etc/systemd/system/multi-user.target.wants/moonrattle-server.service ]

mkdir -p /run/sshd
/usr/sbin/sshd -f /etc/moonrattle-server/sshd_config -o PidFile=/run/check-sshd.pid
trap 'kill "$(cat /run/check-sshd.pid)" 2>/dev/null || true' EXIT
ssh="ssh -F /dev/null -p 2222 -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o BatchMode=yes -o LogLevel=ERROR"
answer=$(timeout 30 $ssh play@127.0.0.1 ls / </dev/null || true)
[ "$answer" = "Moonrattle is played in a terminal: connect with ssh -t (no command)." ] ||
  { echo "asked to run ls, the server answered: $answer"; exit 1; }
status=0
timeout 30 $ssh -W 127.0.0.1:2222 play@127.0.0.1 </dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq 255 ] || { echo "a forwarding was not refused ($status)"; exit 1; }
dpkg --purge moonrattle-server moonrattle >>"$scratch/dpkg.log"
! getent passwd play >/dev/null
[ ! -e /etc/moonrattle-server ]
INSIDE
scratch=$scratch game_deb=$game_deb server_deb=$server_deb unshare --mount --net sh "$scratch/inside.sh" ||
  { cat "$scratch/dpkg.log" 2>/dev/null; exit 1; }
echo "Installed, played over ssh and purged."
