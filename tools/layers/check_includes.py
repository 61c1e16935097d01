#!/usr/bin/env python3
"""Lists every #include in src/ that points up the layer order of the top CMakeLists.txt.

Run from the repository root:  python3 tools/layers/check_includes.py
Each folder of the list may include its own headers and those of folders listed before it.
Prints one line per include against the order and exits 1 when there is any; the build
refuses the same includes, this says so without building.
"""
import os
import re
import sys

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(REPOSITORY, "src")


def layer_order():
    with open(os.path.join(REPOSITORY, "CMakeLists.txt")) as f:
        text = f.read()
    listing = re.search(r"set\(longshot_layers\n(.*?)\n\)", text, re.S).group(1)
    folders = []
    for line in listing.splitlines():
        line = line.split("#")[0].strip()
        if line:
            folders.append(line)
    return {folder: rank for rank, folder in enumerate(folders)}


def main():
    rank = layer_order()
    faults = 0
    for root, _, files in os.walk(SRC):
        folder = os.path.relpath(root, SRC)
        if folder not in rank:
            continue
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path) as f:
                for number, line in enumerate(f, 1):
                    included = re.match(r'#include "([^"]+)"', line)
                    if not included:
                        continue
                    target = os.path.dirname(included.group(1))
                    if target in rank and rank[target] > rank[folder]:
                        print(f"{os.path.relpath(path, REPOSITORY)}:{number}: "
                              f"{folder} includes {included.group(1)} from a layer above")
                        faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
