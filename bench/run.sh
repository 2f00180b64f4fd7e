#!/bin/sh
# Measures the game: Google Benchmark of one turn and of the grid's scroll,
# then the real binary and a classic C text adventure side by side in an
# 80 x 25 pseudo-terminal, one after the other and then with their turns
# interleaved. Results go to build/bench/results/.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps --bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target moonrattle moonrattle_bench
results=build/bench/results
mkdir -p "$results"
build/bench/bench/moonrattle_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  | tee "$results/micro.txt"
/usr/bin/python3 bench/terminal/measure.py build/bench/app/moonrattle --runs "${RUNS:-5}" \
  --json "$results/terminal.json" --dump-dir "$results" | tee "$results/terminal.md"
# Turns interleaved in two ptys at once, start-up and memory at the prompt;
# BEFORE=path/to/an/older/moonrattle plays a third pty beside them.
/usr/bin/python3 bench/terminal/side_by_side.py build/bench/app/moonrattle ${BEFORE:+--also "before=$BEFORE"} \
  --json "$results/side_by_side.json" | tee "$results/side_by_side.md"
