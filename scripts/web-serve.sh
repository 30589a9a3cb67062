#!/usr/bin/env bash
# Sourced by the scripts that drive the browser build: serve_build_web DIR serves DIR on a free
# port of 127.0.0.1 (scripts/web-server.py, as scripts/web.sh serves), sets OW_URL to its address and stops the server
# when the calling script exits.

serve_build_web() {
  local root=$1
  local log=${2:-/dev/null}
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 "$(dirname "${BASH_SOURCE[0]}")/web-server.py" "$root" "$port" >"$log" 2>&1 &
  OW_SERVER_PID=$!
  trap 'kill "$OW_SERVER_PID" 2>/dev/null || true' EXIT
  OW_URL="http://127.0.0.1:$port/"
  export OW_URL
  # Wait until it answers, so that the first page load does not race the server's start.
  local tries
  for tries in $(seq 100); do
    if python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=1)' "$OW_URL" 2>/dev/null; then
      return 0
    fi
    if ! kill -0 "$OW_SERVER_PID" 2>/dev/null; then
      echo "web-serve: the server on port $port stopped" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "web-serve: no answer from $OW_URL" >&2
  return 1
}

# The browser tests' own needs: Chromium and its driver, Node.js with npm where none is on PATH,
# and the pinned npm packages of tests/web/.
setup_web_tests() {
  local root=$1
  local extra=(chromium chromium-driver)
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    extra+=(nodejs npm)
  fi
  "$root/scripts/setup.sh" "${extra[@]}"
  # npm ci again only when the lock file changed since the last install.
  local stamp="$root/tests/web/node_modules/.installed-lock.json"
  if ! cmp -s "$root/tests/web/package-lock.json" "$stamp"; then
    (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$root/tests/web/package-lock.json" "$stamp"
  fi
}
