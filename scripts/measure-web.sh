#!/usr/bin/env bash
# Builds the browser version, serves it on a free port of 127.0.0.1 and prints one JSON line of
# figures measured in headless Chromium (tests/web/measure.mjs): first-frame time on 127.0.0.1 and
# on throttled mobile networks, frame time with a crowded battlefield, the sizes sent.
# OW_WEB_ROOT=DIR measures an already built site folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/web-serve.sh

setup_web_tests "$root" >&2
web_root=${OW_WEB_ROOT:-}
if [ -z "$web_root" ]; then
  ./scripts/build-web.sh >&2
  web_root=build-web/site
fi
serve_build_web "$(realpath "$web_root")"
OW_WEB_ROOT=$(realpath "$web_root") node tests/web/measure.mjs
