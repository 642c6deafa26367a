#!/usr/bin/env bash
# Installs what is missing, builds a Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJILAN_BUILD_TESTS=OFF -DJILAN_BUILD_BENCH=OFF
cmake --build build/release
cli=build/release/src/cli/jilan-cli
# Until the main window exists the program shows itself through its command line: a sample
# header line and today's date in the Chinese calendar.
"$cli" header --surname 张 --given 三 --sex 男 --blood A型 --calendar 公历 \
  --year 1990 --month 1 --day 5 --hour 0 --minute 0
today=$(date +%F)
"$cli" days "$today" "$today"
