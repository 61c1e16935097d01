#!/usr/bin/env python3
"""The layer check on small source trees: each case writes one file with one include into a
tree of three platform folders, two game folders and the executable's, and says what the
check must answer."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "tools", "layers", "check_includes.py")

LAYERS = ["platform/core", "platform/ui", "platform/runtime", "progress", "mission", "app"]

AROUND = ", not through platform/runtime/"
ABOVE = " from a layer above"

# (file, include, the fault the check prints for it or None)
CASES = [
    ("src/mission/general.cpp", "platform/runtime/widgets.h", None),
    ("src/mission/general.h", "platform/ui/label.h",
     "src/mission/general.h:1: mission includes platform/ui/label.h" + AROUND),
    ("src/progress/keys.cpp", "platform/core/world.h",
     "src/progress/keys.cpp:1: progress includes platform/core/world.h" + AROUND),
    ("src/progress/keys.cpp", "mission/general.h",
     "src/progress/keys.cpp:1: progress includes mission/general.h" + ABOVE),
    ("src/platform/core/world.cpp", "platform/ui/label.h",
     "src/platform/core/world.cpp:1: platform/core includes platform/ui/label.h" + ABOVE),
    ("src/platform/runtime/widgets.h", "platform/ui/label.h", None),
    ("src/mission/general.cpp", "progress/keys.h", None),
    ("src/app/main.cpp", "platform/ui/label.h", None),
]


def write_tree(root, path, include):
    with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
        f.write("set(longshot_layers\n" + "\n".join(f"    {l}" for l in LAYERS) + "\n)\n")
    for folder in LAYERS:
        os.makedirs(os.path.join(root, "src", folder), exist_ok=True)
    with open(os.path.join(root, path), "w") as f:
        f.write(f'#include "{include}"\n')


class LayerCheck(unittest.TestCase):
    def test_cases(self):
        for path, include, fault in CASES:
            with self.subTest(path=path, include=include), \
                    tempfile.TemporaryDirectory(prefix="longshot-layers-") as root:
                write_tree(root, path, include)
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True,
                                     text=True)
                self.assertEqual(run.stdout.strip(), fault or "")
                self.assertEqual(run.returncode, 1 if fault else 0)


if __name__ == "__main__":
    unittest.main()
