#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan, UBSan) in build-fuzz/ and runs all of them side by
# side for SECONDS each (default 600), starting from the seeds in fuzz/corpus/<target>/.
# What they learn goes to build-fuzz/corpus/<target>/, findings to build-fuzz/findings/<target>/.
# Exits non-zero if any target found a crash, a hang, a leak or a sanitizer report.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: store font image script recording settings
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(store font image script recording settings)

./scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOW_FUZZ=ON \
  -DOW_BUILD_TESTS=OFF -DOW_BUILD_BENCH=OFF -DOW_BUILD_TOOLS=OFF >/dev/null
cmake --build build-fuzz -j "${FUZZ_JOBS:-6}" --target "${targets[@]/#/fuzz_}"

# A hang is a run of one input that takes longer than this; a finding, not a slow machine.
per_input_timeout=10
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  "build-fuzz/fuzz/fuzz_$t" "build-fuzz/corpus/$t" "fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout="$per_input_timeout" -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" >"build-fuzz/fuzz_$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${targets[$i]}: no finding ($(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/fuzz_${targets[$i]}.log" || true))"
  else
    echo "fuzz ${targets[$i]}: FOUND something, see build-fuzz/fuzz_${targets[$i]}.log and build-fuzz/findings/${targets[$i]}/"
    status=1
  fi
done
exit $status
