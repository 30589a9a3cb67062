#!/usr/bin/env bash
# The colour-vision simulation: greys look the same to everyone; red and green, which differ
# mostly in hue, fall close together for protanopes and deuteranopes but not for tritanopes;
# blue and green fall close for tritanopes only; a screenshot comes back as three images of
# its size; bad arguments are refused.
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$tool" "$work" <<'PY'
import struct, subprocess, sys, zlib

tool, work = sys.argv[1:]


def pair(a, b):
    out = subprocess.run([tool, "--pair", a, b], check=True, capture_output=True, text=True).stdout
    rows = {}
    for line in out.splitlines():
        name, sa, sb, _, contrast, _, distance = line.split()
        rows[name] = (sa, sb, float(contrast), float(distance))
    assert set(rows) == {"normal", "protanopia", "deuteranopia", "tritanopia"}, out
    return rows


grey = pair("808080", "ffffff")
assert all(r[:2] == ("808080", "ffffff") for r in grey.values()), grey

red_green = pair("ff0000", "00ff00")
normal = red_green["normal"][3]
for vision in ("protanopia", "deuteranopia"):
    assert red_green[vision][3] < normal / 2, (vision, red_green)
assert red_green["tritanopia"][3] > normal * 0.8, red_green

blue_green = pair("0000ff", "00ff00")
assert blue_green["tritanopia"][3] < blue_green["normal"][3] / 2, blue_green
for vision in ("protanopia", "deuteranopia"):
    assert blue_green[vision][3] > blue_green["normal"][3] / 2, (vision, blue_green)


def png(path, w, h, pixels):
    raw = b"".join(b"\0" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


png(work + "/in.png", 3, 2, [255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255] * 2)
out = subprocess.run([tool, work + "/in.png", work + "/out"], check=True, capture_output=True,
                     text=True).stdout.split()
assert [p.rsplit("-", 1)[1] for p in out] == ["protanopia.png", "deuteranopia.png",
                                              "tritanopia.png"], out
for path in out:
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (3, 2), path

for args in (["--pair", "ff0000"], ["--pair", "red", "00ff00"], [work + "/missing.png", work + "/x"]):
    assert subprocess.run([tool, *args], capture_output=True).returncode != 0, args
PY
echo ok
