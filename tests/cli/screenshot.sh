#!/usr/bin/env bash
# `screenshot` writes a PNG of the visible size, from the headless backend.
set -euo pipefail
# shellcheck source=lib/common.bash
source "$(dirname "$0")/lib/common.bash"

for size in 640x480 1280x720; do
    shot="$work/shot $size.png"
    printf 'frames 3\nscreenshot %s\n' "$shot" |
        "$bin" --headless --size "$size" --save-dir "$work/save" --script -
    python3 - "$shot" "$size" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert data[12:16] == b"IHDR"
w, h = struct.unpack(">II", data[16:24])
want = tuple(int(v) for v in sys.argv[2].split("x"))
assert (w, h) == want, ((w, h), want)
PY
done

# A screenshot that cannot be written is a failure, not a silent success.
set +e
printf 'frames 1\nscreenshot %s\n' "$work/missing-dir/x.png" |
    "$bin" --headless --save-dir "$work/save" --script - 2>"$work/err"
status=$?
set -e
[ "$status" -ne 0 ] || { echo "unwritable screenshot reported success"; exit 1; }
grep -q "missing-dir/x.png" "$work/err"
echo ok
