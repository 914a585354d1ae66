#!/usr/bin/env python3
# tree.py ROOT FILES FOLDERS SIZE: makes FILES files of SIZE random bytes spread over FOLDERS nested folders.
import os
import sys

root, files, folders, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
os.makedirs(root, exist_ok=True)
paths = []
for i in range(max(1, folders)):
    # Three levels: groups of folders inside groups, so the tree is nested, not flat.
    path = os.path.join(root, "g%02d" % (i % 10), "s%03d" % (i // 10 % 100), "d%05d" % i)
    os.makedirs(path, exist_ok=True)
    paths.append(path)
pool = os.urandom(max(size, 1) * 64)
for i in range(files):
    offset = (i * 7919) % (len(pool) - size + 1) if size else 0
    with open(os.path.join(paths[i % len(paths)], "f%07d.dat" % i), "wb") as f:
        f.write(pool[offset:offset + size])
