#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec build/orbit-warden "$@"
