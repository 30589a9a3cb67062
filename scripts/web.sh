#!/usr/bin/env bash
# Builds the browser version (build-web.sh), then serves build-web/site/, and only that, on
# http://127.0.0.1:PORT/ (8080 unless PORT says otherwise) until stopped with Ctrl-C: the
# precompressed copies beside the files are sent where the browser accepts them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh
port="${PORT:-8080}"
echo "web: open http://127.0.0.1:$port/"
exec python3 scripts/web-server.py build-web/site "$port"
