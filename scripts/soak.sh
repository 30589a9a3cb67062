#!/usr/bin/env bash
# Soak: survival autoplay for HOURS of game time (default 4) at double speed, mines and meteors
# spent whenever they are in stock, in the ASan+UBSan build (build-asan/, leak checks on).
# Passes when the run exits 0 with no sanitizer report, every play starts with the same number
# of live nodes (each replaced scene gave all of its nodes back), and peak memory at the last
# hour is within SOAK_RSS_GROWTH_PCT (default 10) of the first hour's. Prints the figures.
#   scripts/soak.sh [HOURS]
set -euo pipefail
cd "$(dirname "$0")/.."
hours="${1:-4}"

./scripts/setup.sh
cmake -S . -B build-asan -DOW_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOW_BUILD_BENCH=OFF -DOW_BUILD_TOOLS=OFF >/dev/null
cmake --build build-asan -j "${SOAK_JOBS:-$(nproc)}" --target orbit-warden

out="build-asan/soak"
mkdir -p "$out"
start=$(date +%s)
status=0
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-asan/orbit-warden --headless --autoplay "soak:$hours" --speed 2 --seed 1 \
  >"$out/lines.jsonl" 2>"$out/log.txt" || status=$?
echo "soak: exit $status after $(( $(date +%s) - start )) s wall"

python3 - "$out" "$hours" "$status" "${SOAK_RSS_GROWTH_PCT:-10}" <<'PY'
import json, sys
out, hours, status, growth = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
lines = [json.loads(l) for l in open(out + "/lines.jsonl")]
log = open(out + "/log.txt").read()
hour = {l["soakHour"]: l for l in lines if "soakHour" in l}
starts = [l["liveNodesAtStart"] for l in lines if "soakPlay" in l]
summary = next(l["summary"] for l in lines if "summary" in l)
reports = [w for w in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")
           if w in log]
print("soak: %.2f game hours, %d survival plays" % (summary["gameSeconds"] / 3600, len(starts)))
for h in sorted(hour):
    print("soak: hour %d peak RSS %d KiB, live nodes %d" % (h, hour[h]["peakRssKb"],
                                                           hour[h]["liveNodes"]))
print("soak: live nodes at each play's start: %s" % sorted(set(starts)))
print("soak: sanitizer reports: %s" % (", ".join(reports) or "none"))
ok = status == 0 and not reports and len(hour) == hours and len(set(starts)) == 1
if ok and hours > 1:
    first, last = hour[1]["peakRssKb"], hour[hours]["peakRssKb"]
    ok = last <= first * (1 + growth / 100)
    print("soak: peak RSS grew %.1f%% from hour 1 to hour %d" % ((last / first - 1) * 100, hours))
print("soak: " + ("passed" if ok else "FAILED, see " + out))
sys.exit(0 if ok else 1)
PY
