#!/bin/sh
# Measures the web site in headless Chromium: the time to the first title
# line, key press to echo, the site's size and the idle main thread. Results
# go to build/web/bench/.
set -eu
cd "$(dirname "$0")/../.."
tools/install-deps --web
cmake --workflow --preset web
results=build/web/bench
mkdir -p "$results"
# (To a file, then shown: through a pipe, a failed measurement would not stop set -e.)
node bench/web/measure.mjs build/web/site --runs "${RUNS:-5}" --json "$results/web.json" > "$results/web.md"
cat "$results/web.md"
