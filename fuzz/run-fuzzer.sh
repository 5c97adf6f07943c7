#!/usr/bin/env bash
# run-fuzzer.sh FUZZER SEED_CORPUS WORK_DIR SECONDS
# Runs the fuzzer on a copy of the seed corpus; a crash, sanitizer report or hang
# (one input over 5 s) fails the run and leaves the input in WORK_DIR.
set -euo pipefail
fuzzer=$(realpath "$1") seeds=$(realpath "$2") work=$3 seconds=$4
rm -rf "$work/corpus"
mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
exec "$fuzzer" -max_total_time="$seconds" -timeout=5 -max_len=512 -print_final_stats=1 corpus
