#!/usr/bin/env python3
"""Checks that every include inside a layered tree points down its folder order, so no folder needs one above it.

    include_direction.py ROOT FOLDER...

ROOT is VennadelCore/ or Vennadel/; the folders are its floors from the bottom up (a nested folder such as
Panel/Archives is a floor of its own). A file may include its own folder, the floors below it and, from the
application, the core. It prints the floors and the arrows between them."""
import collections
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
order = sys.argv[2:]
rank = {name: i for i, name in enumerate(order)}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
problems = []
arrows = collections.Counter()
for source in sorted(root.rglob("*")):
    if source.suffix not in (".h", ".cpp") or source.name == "main.cpp":
        continue
    folder = source.parent.relative_to(root).as_posix()
    if folder not in rank:
        problems.append(f"{source.relative_to(root)}: folder {folder} has no place in the order {order}")
        continue
    for match in include.finditer(source.read_text(encoding="utf-8")):
        name = match.group(1)
        if "/" not in name:
            continue
        target = name.rsplit("/", 1)[0]
        if target not in rank:
            if not (root / name).exists():
                continue  # the core, Qt or a generated file
            problems.append(f"{source.relative_to(root)} includes {name}, whose folder has no place in the order")
            continue
        if target == folder:
            continue
        if rank[target] > rank[folder]:
            problems.append(f"{source.relative_to(root)} includes {name}, which is above {folder}")
        else:
            arrows[(folder, target)] += 1
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"includes point down across {len(order)} folders, {len(arrows)} arrows between them:")
for (start, end), count in sorted(arrows.items(), key=lambda a: (-rank[a[0][0]], -rank[a[0][1]])):
    print(f"  {start} -> {end} ({count})")
