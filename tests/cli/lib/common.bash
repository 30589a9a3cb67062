# Sourced by every tests/cli/*.sh: the binary comes as $1, scratch files go in $work (removed on
# exit), and driver.py is importable from the Python checks.
# shellcheck disable=SC2034  # bin and work are for the scripts that source this
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"
export PYTHONPATH
