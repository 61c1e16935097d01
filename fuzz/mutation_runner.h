// A seeded mutation runner for the fuzz targets: it takes the files of a corpus folder, mutates
// them (bit flips, interesting numbers, repeated chunks, dictionary words, splices) and hands each
// case to the target. A case that crashes, trips a sanitizer, throws out of the target or hangs
// is written to a file that the target replays on its own.
//
//     fuzz_dates --corpus fuzz/corpus/dates --cases 20000 --seed 1
//     fuzz_dates --replay fuzz/corpus/dates     (every file once, as it is)
//     fuzz_dates crash-dates-1234.txt           (one file, as it is)
//
// A corpus file's kind is its name up to the first '-' or '.' ("scene-menu.json" is a "scene");
// mutated cases keep the kind of the seed they came from.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace longshot::fuzz {

// True when the case was taken, false when it was refused as it should be (the summary counts
// both, to show how deep the cases get).
using Target = std::function<bool(const std::string& kind, const std::string& bytes)>;

struct TargetInfo {
    std::string name;                     // "dates": names crash files
    Target run;                           // throws nothing it does not mean to report
    std::vector<std::string> dictionary;  // words worth inserting: keys, separators, numbers
};

// Runs the command line above; returns 0 when no case failed.
int runFuzzer(int argc, char** argv, const TargetInfo& target);

// Fails the case: prints `what` and aborts, so the runner writes the case out.
[[noreturn]] void failCase(const std::string& what);

}  // namespace longshot::fuzz
