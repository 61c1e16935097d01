#!/usr/bin/env python3
"""Runs tools/content/generate.py into a temporary folder and compares what it writes with the
generated files committed under content/: a file that differs, is missing or is left over from
an older generator fails the test with its name. Given the built game (a second argument), the
generator also checks its fields against the game's classes, and a mismatch fails the run.

Run as: generated_content_test.py [REPOSITORY [LONGSHOT]]"""
import filecmp
import os
import subprocess
import sys
import tempfile

REPOSITORY = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
LONGSHOT = sys.argv[2] if len(sys.argv) > 2 else None
CONTENT = os.path.join(REPOSITORY, "content")
GENERATED_FOLDERS = ("scenes/generated", "templates/generated")


def listed(content):
    return {f"{folder}/{name}" for folder in GENERATED_FOLDERS
            if os.path.isdir(os.path.join(content, folder))
            for name in os.listdir(os.path.join(content, folder)) if name.endswith(".json")}


def first_difference(committed, fresh):
    with open(committed) as a, open(fresh) as b:
        for number, (left, right) in enumerate(zip(a, b), start=1):
            if left != right:
                return f"line {number}: committed {left.strip()!r}, generated {right.strip()!r}"
    return "one file is longer than the other"


def main():
    with tempfile.TemporaryDirectory(prefix="longshot-generated-") as out:
        check = ["--check-fields", LONGSHOT] if LONGSHOT else []
        subprocess.run([sys.executable, os.path.join(REPOSITORY, "tools", "content", "generate.py"),
                        "--out", out, *check], check=True)
        fresh, committed = listed(out), listed(CONTENT)
        problems = [f"content/{path} is not committed" for path in sorted(fresh - committed)]
        problems += [f"content/{path} is committed but no longer generated"
                     for path in sorted(committed - fresh)]
        for path in sorted(fresh & committed):
            mine, theirs = os.path.join(CONTENT, path), os.path.join(out, path)
            if not filecmp.cmp(mine, theirs, shallow=False):
                problems.append(f"content/{path} differs from the generator's output "
                                f"({first_difference(mine, theirs)})")
    if problems:
        print("The committed generated content has drifted from tools/content/:", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        print("Run `python3 tools/content/generate.py` and commit the result.", file=sys.stderr)
        return 1
    print(f"{len(fresh)} generated files match tools/content/generate.py")
    return 0


if __name__ == "__main__":
    sys.exit(main())
