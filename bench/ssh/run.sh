#!/bin/sh
# The game over ssh for a crowd: for each number of players (PLAYERS, "100
# 200 500" by default), the package's sshd on a loopback port and that many
# ssh clients on pseudo-terminals of their own, each typing a command every
# 200 ms for 20 s (tests/e2e/server/crowd.py). Needs root (sshd logs the
# players in as a test account, made here and removed after). The figures go
# to build/bench/results/ssh.json, one line of JSON a crowd.
set -eu
cd "$(dirname "$0")/../.."
tools/install-deps --server
cmake --preset release >/dev/null
cmake --build --preset release --target moonrattle
results=build/bench/results
mkdir -p "$results"
: >"$results/ssh.json"
tests/e2e/server/test-account add "$PWD/packaging/ssh/play-session"
trap 'tests/e2e/server/test-account remove' EXIT
for players in ${PLAYERS:-100 200 500}; do
  /usr/bin/python3 tests/e2e/server/crowd.py --serve build/release/app/moonrattle --players "$players" \
    --seconds "${SECONDS_EACH:-20}" | tail -n 1 | tee -a "$results/ssh.json"
done
