#!/usr/bin/env python3
"""Packs the game's sounds for the browser build, which loads them after its first frame.

    web_sound_pack.py SOUND_DIR PACK_FILE PLACEHOLDER_DIR

PACK_FILE is one download: a 4-byte little-endian length, that many bytes of JSON
([{"path": relative path, "size": bytes}...]), then the files' bytes in that order.
PLACEHOLDER_DIR gets an empty file for each sound, packed with the rest of the assets, so that
the game finds every sound from the start and plays it once the page has written its bytes.
"""
import json
import os
import shutil
import struct
import sys


def sounds(root):
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith('.md'):
                continue
            full = os.path.join(folder, name)
            found.append(os.path.relpath(full, root).replace(os.sep, '/'))
    return sorted(found)


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: web_sound_pack.py SOUND_DIR PACK_FILE PLACEHOLDER_DIR')
    root, pack, placeholders = sys.argv[1:]
    paths = sounds(root)
    blobs = []
    for path in paths:
        with open(os.path.join(root, path), 'rb') as f:
            blobs.append(f.read())
    index = json.dumps([{'path': p, 'size': len(b)} for p, b in zip(paths, blobs)],
                       separators=(',', ':')).encode()
    with open(pack + '.tmp', 'wb') as f:
        f.write(struct.pack('<I', len(index)))
        f.write(index)
        for blob in blobs:
            f.write(blob)
    os.replace(pack + '.tmp', pack)
    shutil.rmtree(placeholders, ignore_errors=True)
    for path in paths:
        target = os.path.join(placeholders, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        open(target, 'wb').close()


if __name__ == '__main__':
    main()
