#!/usr/bin/env bash
# Start-up time and peak memory of the real program on a private X server.
#
#   bench/startup.sh [BUILD_DIR [RUNS]]
#
# 1. Start-up: RUNS times (default 10), the time from starting vantoga until its main window has
#    painted first (the program prints a marker when VANTOGA_SHOWN_MARKER is set). The agreement
#    and the language dialog are answered in the settings beforehand, so no dialog comes first.
# 2. Peak memory: one run that opens a full two-tube plate, calculates it and writes the PDFs of
#    the group, the individual and the single report; the peak resident set (VmHWM) before closing.
#    VANTOGA_BENCH_REPORT_TYPES picks the report types (0 group, 1 individual, 2 single; default
#    "0 1 2"), VANTOGA_BENCH_SKIP_MEMORY=1 leaves the memory run out.
# Aims: shown in under 150 ms, peak memory under 80 MB. BUILD_DIR defaults to build-release/ (from
# scripts/bench) when it holds the program, else build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=${1:-}
if [ -z "$build" ]; then
  build="$root/build-release"
  [ -x "$build/vantoga" ] || build="$root/build"
fi
runs=${2:-10}
program=$(readlink -f "$build/vantoga")
tool="$build/tests/e2e_tool"   # pictures only; the benchmark runs without it
[ -x "$tool" ] || tool=""
out=$(readlink -m "$build/bench-startup")
[ -x "$program" ] || { echo "startup: no program at $build/vantoga (run scripts/bench or scripts/run)" >&2; exit 1; }

source "$root/tests/e2e/e2e_lib.sh"

preseed_settings
export VANTOGA_SHOWN_MARKER=1

times=()
for run in $(seq "$runs"); do
  log="$out/startup-$run.log"
  begin=$(date +%s%N)
  start_program "$log"
  wait_file_line "$log" "vantoga-shown" 20 || fail "run $run: the main window was not shown"
  shown=$(awk '/^vantoga-shown / { print $2; exit }' "$log")
  times+=($(( (shown - begin) / 1000000 )))
  kill -TERM "$program_pid"
  wait_exit "$program_pid" 20 || fail "run $run: the program did not end"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }')
echo "start-up to main window shown, $runs runs (ms): $(echo "$sorted" | tr '\n' ' ')"
echo "  min $(echo "$sorted" | head -n1) ms, median $median ms, max $(echo "$sorted" | tail -n1) ms (aim: under 150 ms)"

# Peak memory of a whole evaluation of a full plate.
if [ -n "${VANTOGA_BENCH_SKIP_MEMORY:-}" ]; then
  exit 0
fi
unset VANTOGA_SHOWN_MARKER
evaluate_full_plate "$root/tests/e2e/kit2_full_plate.qdf" "$out/memory.log"
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
close_program
echo "peak resident memory of open, Calculate and the PDFs of a full plate: $((peak_kb / 1024)) MB (aim: under 80 MB)"
echo "  PDFs written: $(find "$home/Documents" -name '*.pdf' | wc -l)"
