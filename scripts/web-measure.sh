#!/usr/bin/env bash
# Measures the browser build: the gzip sizes of what the page downloads, then (web_measure.py,
# headless Chromium) the time to the first drawn frame and the frame time with 150 ships on the
# field, with WebGL and with Canvas 2D. Builds first unless BUILD=0; serves build-web/ on PORT
# (default 8090) while it measures. Extra arguments go to web_measure.py (--dpr 3, --runs N).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ "${BUILD:-1}" == 0 ]] || ./scripts/build-web.sh >/dev/null
./scripts/setup.sh chromium
port="${PORT:-8090}"

total=0
for f in orbit-warden.wasm orbit-warden.js orbit-warden.data; do
  size=$(gzip -9c "build-web/$f" | wc -c)
  total=$((total + size))
  printf '%-20s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "build-web/$f")" "$size"
done
printf '%-20s %9s        %9d gzipped\n' "together" "" "$total"

python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" \
    2>/dev/null && break
  sleep 0.1
done
python3 scripts/web_measure.py "http://127.0.0.1:$port/" "$@"
