#!/bin/sh
# A benchmark runs briefly, succeeds and leaves no warning or error of the game in its output:
# a number measured over a log full of complaints measures the complaints.
#   runs_clean.sh BENCHMARK
out=$("$1" --benchmark_min_time=0.01 2>&1)
status=$?
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$out"; echo "exited $status"; exit 1
fi
if printf '%s\n' "$out" | grep -E '^(warning|error): '; then
  echo "the game complained while measured"; exit 1
fi
echo "ok"
