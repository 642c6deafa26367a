#!/usr/bin/env bash
# Times the main window from start to shown: runs `jilan --startup-probe` (which quits once the
# window has painted itself) RUNS times on one virtual X server and prints the median of
#   wall:  from exec to exit, as a user waits for it (process start, libraries, fonts, window,
#          first paint, and the exit after it);
#   shown: from main() to the first paint, as the program measures it.
#
#   scripts/startup-time.sh [path/to/jilan] [RUNS]   (default build/release/src/app/ui/jilan, 15)
set -euo pipefail
cd "$(dirname "$0")/.."
jilan=${1:-build/release/src/app/ui/jilan}
runs=${2:-15}
[ -x "$jilan" ] || { echo "no executable at $jilan (build it first)" >&2; exit 1; }

measure() {
  "$jilan" --startup-probe > /dev/null 2>&1 || true  # a first run warms the font cache
  for _ in $(seq "$runs"); do
    local start end shown
    start=$(date +%s%N)
    shown=$("$jilan" --startup-probe 2>/dev/null | sed -n 's/^shown after \([0-9]*\) ms$/\1/p')
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) ${shown:-0}"
  done
}
if [ -z "${DISPLAY:-}" ]; then
  # No display: this script again, on a virtual X server.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$jilan" "$runs"
fi
results=$(measure)
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "runs: $runs"
echo "wall  (exec to exit), median ms: $(cut -d' ' -f1 <<< "$results" | median)"
echo "shown (main to first paint), median ms: $(cut -d' ' -f2 <<< "$results" | median)"
