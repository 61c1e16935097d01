#!/usr/bin/env python3
"""Lists every #include in src/ that breaks the layers: one that points up the layer order of
the top CMakeLists.txt, and one from a game folder of a platform header outside
platform/runtime/, the runtime's one door.

Run from the repository root:  python3 tools/layers/check_includes.py [REPOSITORY]
Each folder of the list may include its own headers and those of folders listed before it.
The game's folders (those after platform/ in the list) reach the runtime only through
platform/runtime/; the executable's folders (app/ and below), which put the Game together
from the runtime's parts and drive it as a script does, may include any platform header.
Prints one line per broken include and exits 1 when there is any; ctest runs it.
"""
import os
import re
import sys

DOOR = "platform/runtime/"


def layer_order(repository):
    with open(os.path.join(repository, "CMakeLists.txt")) as f:
        text = f.read()
    listing = re.search(r"set\(longshot_layers\n(.*?)\n\)", text, re.S).group(1)
    folders = []
    for line in listing.splitlines():
        line = line.split("#")[0].strip()
        if line:
            folders.append(line)
    return {folder: rank for rank, folder in enumerate(folders)}


def is_game_folder(folder):
    return not folder.startswith("platform/") and folder != "app" and not folder.startswith("app/")


def broken_includes(repository):
    """Yields 'path:line: what is wrong' for every include against the layers."""
    rank = layer_order(repository)
    src = os.path.join(repository, "src")
    for root, _, files in sorted(os.walk(src)):
        folder = os.path.relpath(root, src)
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
                    header = included.group(1)
                    where = f"{os.path.relpath(path, repository)}:{number}"
                    target = os.path.dirname(header)
                    if target in rank and rank[target] > rank[folder]:
                        yield f"{where}: {folder} includes {header} from a layer above"
                    elif (is_game_folder(folder) and header.startswith("platform/")
                          and not header.startswith(DOOR)):
                        yield f"{where}: {folder} includes {header}, not through {DOOR}"


def main():
    repository = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    faults = list(broken_includes(repository))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
