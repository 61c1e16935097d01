#!/usr/bin/env python3
"""Checks src/ for what the browser build's standard library (libc++ of LLVM 14, as Debian's
Emscripten ships it) lacks, so that the native ctest run says so at once instead of the
browser build failing minutes later: the std::ranges algorithms, std::bit_cast, and the
floating-point std::to_chars / std::from_chars (use iterator-pair algorithms, memcpy, and
platform/core/number_text.h). Prints each use with its file and line; exits 1 when there is one.

    python3 tools/web/check_library_use.py [SOURCE_ROOT]
"""
import os
import re
import sys

# What the library lacks, and what to use instead.
MISSING = [
    (re.compile(r"\bstd::ranges::"), "std::ranges algorithms: use the iterator-pair ones"),
    (re.compile(r"\bstd::bit_cast\b"), "std::bit_cast: use std::memcpy"),
    (re.compile(r"\bstd::(to|from)_chars\b"),
     "std::to_chars / std::from_chars: use numberToChars / numberFromChars "
     "(platform/core/number_text.h), which serve integers and floating point alike"),
]
# The one file that wraps the library's own number texts.
ALLOWED = {os.path.join("src", "platform", "core", "number_text.h")}


def code_of(line):
    """The line without its // comment (strings in this code base hold no //)."""
    return line.split("//", 1)[0]


def uses(root):
    found = []
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            if relative in ALLOWED:
                continue
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    for pattern, advice in MISSING:
                        if pattern.search(code_of(line)):
                            found.append(f"{relative}:{number}: {advice}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    found = uses(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
