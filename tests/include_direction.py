#!/usr/bin/env python3
"""Checks that every include inside the core points down its folder order, so no folder needs one above it."""
import pathlib
import re
import sys

ORDER = ["Base", "Config", "Files", "Layout", "Sessions", "Operations", "Tools"]
core = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "VennadelCore")
rank = {name: i for i, name in enumerate(ORDER)}
include = re.compile(r'^\s*#\s*include\s+"(?:(\w+)/)?[^"]+"', re.M)
problems = []
for source in sorted(core.rglob("*")):
    if source.suffix not in (".h", ".cpp"):
        continue
    folder = source.relative_to(core).parts[0]
    if folder not in rank:
        problems.append(f"{source}: folder {folder} has no place in the order {ORDER}")
        continue
    for match in include.finditer(source.read_text(encoding="utf-8")):
        target = match.group(1)
        if target and target in rank and rank[target] > rank[folder]:
            problems.append(f"{source.relative_to(core)} includes {target}/…, which is above {folder}")
print("\n".join(problems) if problems else f"includes point down across {len(ORDER)} folders")
sys.exit(1 if problems else 0)
