#!/usr/bin/env bash
# Builds the browser version, serves it on a free port of 127.0.0.1 and plays it in headless
# Chromium on a phone-sized touch screen (tests/web/). Exits 0 only when every check passed.
# OW_WEB_ROOT=DIR tests an already built site folder instead of building build-web/site/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/web-serve.sh

setup_web_tests "$root"
web_root=${OW_WEB_ROOT:-}
if [ -z "$web_root" ]; then
  ./scripts/build-web.sh
  web_root=build-web/site
fi
server_log=$(mktemp -t ow-web-server.XXXXXX.log)
serve_build_web "$web_root" "$server_log"
echo "test-web: serving $web_root at $OW_URL (requests logged in $server_log)"
export OW_WEB_ROOT
OW_WEB_ROOT=$(realpath "$web_root")
cd tests/web
node --test --test-concurrency=1 pixels.test.mjs e2e.test.mjs phone.test.mjs
