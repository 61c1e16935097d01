// The mutation runner: corpus loading, the mutations, and writing out the case that failed.
#include "mutation_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace longshot::fuzz {

namespace {

constexpr std::size_t kMaxCaseBytes = 64 * 1024;
constexpr unsigned kCaseSecondsBeforeHang = 20;

// The kind is taken from the seed's file name and handed to the target with the bytes; mutations
// change only the bytes.
struct Case {
    std::string kind;
    std::string bytes;
};

// The case under way, kept where a signal handler can write it out without allocating.
std::string gCurrent;
// A fixed buffer, filled before the first case runs, because putting a path together inside a
// signal handler could allocate.
char gCrashPath[4096];

// Runs inside signal handlers, so it keeps to plain system calls on memory that is already there:
// the heap or the streams may be broken by the time it is called. If the file can't be opened it
// gives up silently, leaving the original failure to end the process.
void writeCurrentCase() {
    const int file = ::open(gCrashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return;
    std::size_t written = 0;
    while (written < gCurrent.size()) {
        // write may take fewer bytes than it is given, so the loop carries on from where the last
        // call stopped and ends on an error.
        const ssize_t n = ::write(file, gCurrent.data() + written, gCurrent.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    ::close(file);
    const char note[] = "fuzz: the failing case is in ";
    [[maybe_unused]] ssize_t ignored = ::write(2, note, sizeof note - 1);
    ignored = ::write(2, gCrashPath, std::strlen(gCrashPath));
    ignored = ::write(2, "\n", 1);
}

// Saves the case, then puts the default action back and raises the same signal again, so that the
// process still dies of the original signal and its parent sees that in the exit status. Without
// the reset, the second signal would enter this handler again.
void onFatalSignal(int signal) {
    if (signal == SIGALRM) {
        const char note[] = "fuzz: a case ran too long\n";
        [[maybe_unused]] ssize_t ignored = ::write(2, note, sizeof note - 1);
    }
    writeCurrentCase();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void installCrashHandlers(const std::string& crashFile) {
    // Has to come before the handlers are set, as they read the path. A path longer than the
    // buffer is cut at 4095 characters.
    std::snprintf(gCrashPath, sizeof gCrashPath, "%s", crashFile.c_str());
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer can end the process after a report without raising one of the signals
    // below, so the case is saved from its own callback.
    __sanitizer_set_death_callback(writeCurrentCase);
#endif
    // Reached when an exception leaves the target, since nothing in the runner catches it. It is
    // rethrown here only to get at its message.
    std::set_terminate([] {
        if (const std::exception_ptr escaped = std::current_exception()) {
            try {
                std::rethrow_exception(escaped);
            } catch (const std::exception& error) {
                std::cerr << "fuzz: an exception escaped the target: " << error.what() << '\n';
            } catch (...) {
                std::cerr << "fuzz: an exception escaped the target\n";
            }
        }
        writeCurrentCase();
        // Leaves without abort, which would raise SIGABRT and have the signal handler save the
        // same case again. Static destructors are skipped as well.
        std::_Exit(2);
    });
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM})
        ::signal(signal, onFatalSignal);
}

// The name up to the first '-' or '.': "scene-deep.json" and "scene.json" both give "scene". A
// name with neither is the kind as a whole.
std::string kindOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.find_first_of("-."));
}

// Binary mode and a copy of the whole buffer keep zero bytes and line endings as they are on disk.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<Case> readCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same seed gives the same run on every machine
    std::vector<Case> corpus;
    for (const auto& file : files) corpus.push_back({kindOf(file), readFile(file)});
    return corpus;
}

// How deep the structural mutations walk a document; dump() still writes out twice as deep.
constexpr int kDeepestWalked = 200;

// A JSON case as a value to mutate, with what nests deeper than the mutations walk left out:
// a deep seed (a crash fixture) would otherwise be copied down the stack here.
nlohmann::json parseShallow(const std::string& text) {
    // With exceptions off, text that is not JSON gives a discarded value, which callers must test
    // for before using it. This is how seeds of binary formats fall through to the byte mutations.
    return nlohmann::json::parse(
        text,
        [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // The root has depth 0, so values at depth 200 stay and those at 201 are dropped with
            // everything inside them.
            return depth <= kDeepestWalked;
        },
        false);
}

// Makes new cases out of seeds, either by changing a parsed JSON value or by editing raw bytes.
// Every choice is drawn from the one generator, so adding, removing or reordering a draw changes
// all later cases of a given seed number.
class Mutator {
public:
    Mutator(unsigned seed, const std::vector<std::string>& dictionary)
        : random_(seed), dictionary_(dictionary) {}

    std::string mutate(std::string bytes, const std::vector<Case>& corpus) {
        // Half the cases of a JSON seed change its structure, so they get past the parser.
        if (below(2) == 0) {
            nlohmann::json document = parseShallow(bytes);
            if (!document.is_discarded() && mutateJson(document, corpus)) {
                bytes = document.dump();
                // Three in four structural changes go out as they are. For a JSON seed that makes
                // 3/8 of the cases purely structural, 1/8 both structural and edited as bytes, and
                // half edited as bytes alone.
                if (below(4) != 0) return bytes;
            }
        }
        // One to four edits, applied one on top of the other.
        const int steps = 1 + static_cast<int>(below(4));
        for (int i = 0; i < steps; ++i) mutateOnce(bytes, corpus);
        if (bytes.size() > kMaxCaseBytes) bytes.resize(kMaxCaseBytes);
        return bytes;
    }

private:
    // A number from 0 to n - 1. The distribution includes both its ends, so n = 0 would wrap to a
    // huge upper bound and is answered without a draw; callers still have to check for emptiness
    // before using the 0 as an index.
    std::size_t below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    // One more than the size, so that an insertion can also land after the last byte, and an empty
    // text has the one position 0.
    std::size_t position(const std::string& bytes) { return below(bytes.size() + 1); }

    // Every value of the document down to a depth that dump() can still write out.
    static std::vector<nlohmann::json*> valuesOf(nlohmann::json& document, bool& tooDeep) {
        // The walk uses a list of its own, so the document's depth doesn't use up the call stack.
        // The pointers hold only while no container changes, which is why mutateJson alters a
        // single value and then returns.
        std::vector<nlohmann::json*> values;
        std::vector<std::pair<nlohmann::json*, int>> pending{{&document, 0}};
        tooDeep = false;
        while (!pending.empty()) {
            auto [value, depth] = pending.back();
            pending.pop_back();
            values.push_back(value);
            if (depth > kDeepestWalked) {
                tooDeep = true;
                return values;
            }
            if (value->is_structured())
                for (auto& child : *value) pending.push_back({&child, depth + 1});
        }
        return values;
    }

    // The values are parsed from text, so each gets the type the reader would give it: 1e39 is a
    // double too large for a float, and 2147483648 an integer one past the 32-bit signed maximum.
    // Every entry must be valid JSON, as this parse throws on anything else.
    nlohmann::json interestingValue() {
        static const char* const kValues[] = {"1e39",
                                              "-1e39",
                                              "1e308",
                                              "-1",
                                              "0",
                                              "0.5",
                                              "2.5",
                                              "2147483648",
                                              "-2147483649",
                                              "4294967296",
                                              "9223372036854775807",
                                              "18446744073709551615",
                                              "32",
                                              "1e10",
                                              "true",
                                              "false",
                                              "null",
                                              "[]",
                                              "{}",
                                              "\"\"",
                                              "\"../escape\"",
                                              "\"/etc/passwd\"",
                                              "\"#-1-1-1\"",
                                              "\"#FFFFFFFFF\"",
                                              "\"@Gone\"",
                                              "\"@./\"",
                                              "\"@.\"",
                                              "\"a/b\"",
                                              "[0, 0]",
                                              "[1e39, 0, 0]",
                                              "[0, 0, 0, 0, 0]",
                                              "{\"class\": 5}"};
        return nlohmann::json::parse(kValues[below(std::size(kValues))]);
    }

    // Picks one value, the root included, and one change for it. True means the document may be
    // written out, even when the change didn't apply, such as removing a member from a number; the
    // case is then the seed in dump()'s own layout.
    bool mutateJson(nlohmann::json& document, const std::vector<Case>& corpus) {
        bool tooDeep = false;
        std::vector<nlohmann::json*> values = valuesOf(document, tooDeep);
        if (tooDeep) return false;
        nlohmann::json& value = *values[below(values.size())];
        switch (below(7)) {
            case 0:
                value = interestingValue();
                break;
            case 1:  // nested one level deeper
                value = below(2) ? nlohmann::json::array({value})
                                 : nlohmann::json{{"name", "N"}, {"children", {value}}};
                break;
            case 2: {  // a value of elsewhere in the document, or of another seed
                // A copy, not a reference: the source may lie inside the value it replaces, or
                // contain it.
                nlohmann::json source = *values[below(values.size())];
                if (below(2) == 0) {
                    const nlohmann::json other = parseShallow(corpus[below(corpus.size())].bytes);
                    if (!other.is_discarded()) source = other;
                }
                value = std::move(source);
                break;
            }
            case 3:  // a member or item less
                if (value.is_object() && !value.empty()) {
                    auto it = value.begin();
                    // Object iterators can only step one at a time, so the member is reached by
                    // advancing from the start.
                    std::advance(it, below(value.size()));
                    value.erase(it);
                } else if (value.is_array() && !value.empty()) {
                    value.erase(below(value.size()));
                }
                break;
            case 4:  // an item or member repeated
                if (value.is_array() && !value.empty()) {
                    // Copied first, because push_back may move the array's storage while the item
                    // is still being repeated. Between 1 and 20 copies are added.
                    const nlohmann::json item = value[below(value.size())];
                    for (std::size_t i = 0, n = 1 + below(20); i < n; ++i) value.push_back(item);
                } else if (value.is_object() && !dictionary_.empty()) {
                    std::string key = dictionary_[below(dictionary_.size())];
                    // Turns the dictionary's "name" with its quotes into the bare name, which
                    // dump() will quote again. Words without quotes are used unchanged.
                    if (key.size() > 2 && key.front() == '"' && key.back() == '"')
                        key = key.substr(1, key.size() - 2);
                    // Adds the member, or overwrites it if the object already has one of that
                    // name.
                    value[key] = interestingValue();
                }
                break;
            case 5:  // a string made long, or a number negated
                if (value.is_string())
                    value = value.get<std::string>() + std::string(below(2000), 'x');
                else if (value.is_number_float())
                    value = -value.get<double>();
                else if (value.is_number_integer())
                    value = -value.get<std::int64_t>();
                break;
            case 6:  // a copy of the whole document inside itself: templates that place themselves
                // The copy is complete before the value is replaced, so the document never
                // contains itself. A document 200 deep copied into its deepest value comes out 400
                // deep, which is the doubling dump() has to cope with.
                value = nlohmann::json(document);
                break;
        }
        return true;
    }

    void mutateOnce(std::string& bytes, const std::vector<Case>& corpus) {
        // These go in as plain text, so unlike interestingValue the list can hold what a JSON
        // parser refuses: words such as NaN, and 1e999, which no double can hold.
        static const char* const kNumbers[] = {"1e999",
                                               "-1e999",
                                               "1e39",
                                               "-1e39",
                                               "1e308",
                                               "0",
                                               "-1",
                                               "0.5",
                                               "-0",
                                               "2147483647",
                                               "2147483648",
                                               "-2147483649",
                                               "4294967296",
                                               "9223372036854775807",
                                               "9223372036854775808",
                                               "18446744073709551616",
                                               "1e-400",
                                               "32",
                                               "99999",
                                               "65536",
                                               "NaN",
                                               "inf",
                                               "-inf",
                                               "nan"};
        switch (below(10)) {
            case 0:  // flip a bit
                if (!bytes.empty()) bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
                break;
            case 1:  // a random byte
                if (!bytes.empty()) bytes[below(bytes.size())] = static_cast<char>(below(256));
                break;
            case 2: {  // insert a few random bytes
                std::string inserted(1 + below(4), '\0');
                for (char& c : inserted) c = static_cast<char>(below(256));
                bytes.insert(position(bytes), inserted);
                break;
            }
            case 3: {  // delete a run
                if (bytes.empty()) break;
                const std::size_t at = below(bytes.size());
                // Removes 1 to 64 bytes and never runs past the end: with 10 bytes and a start at
                // 7, the length is 1 to 3.
                bytes.erase(at, 1 + below(std::min<std::size_t>(64, bytes.size() - at)));
                break;
            }
            case 4: {  // repeat a chunk, many times now and then: deep nesting, long texts
                if (bytes.empty()) break;
                const std::size_t at = below(bytes.size());
                const std::string chunk = bytes.substr(at, 1 + below(16));
                // One time in eight the chunk is repeated 500 to 3499 times, otherwise 1 to 8
                // times. A chunk has up to 16 bytes, so a single "[" can become thousands of
                // nested arrays and the longest run is 55984 bytes.
                const std::size_t times = below(8) == 0 ? 500 + below(3000) : 1 + below(8);
                std::string repeated;
                for (std::size_t i = 0; i < times && repeated.size() < kMaxCaseBytes; ++i)
                    repeated += chunk;
                bytes.insert(at, repeated);
                break;
            }
            case 5:  // a dictionary word
                if (!dictionary_.empty())
                    bytes.insert(position(bytes), dictionary_[below(dictionary_.size())]);
                break;
            case 6: {  // a number replaced by an interesting one
                // The search starts at a random place, so any number can be the one replaced, and
                // a start inside a number replaces only the rest of it. With no digit from there
                // on, the number is inserted instead.
                const std::size_t digit =
                    bytes.find_first_of("0123456789", below(bytes.size() + 1));
                const std::string number = kNumbers[below(std::size(kNumbers))];
                if (digit == std::string::npos) {
                    bytes.insert(position(bytes), number);
                } else {
                    // Takes the fraction and exponent along, so "12.5e3" goes as one. A minus sign
                    // in front stays, since the match begins at a digit: -12 replaced by 1e39
                    // gives -1e39.
                    const std::size_t end = bytes.find_first_not_of("0123456789.eE+-", digit);
                    bytes.replace(digit, (end == std::string::npos ? bytes.size() : end) - digit,
                                  number);
                }
                break;
            }
            case 7: {  // splice in a piece of another seed
                const std::string& other = corpus[below(corpus.size())].bytes;
                if (other.empty()) break;
                const std::size_t from = below(other.size());
                // Takes 1 to 256 bytes, or fewer if the other seed ends first. That seed may be of
                // another kind, while the case keeps the kind of its parent.
                bytes.insert(position(bytes), other.substr(from, 1 + below(256)));
                break;
            }
            case 8: {  // swap two bytes
                if (bytes.size() < 2) break;
                std::swap(bytes[below(bytes.size())], bytes[below(bytes.size())]);
                break;
            }
            case 9: {  // an interesting integer over 1, 2 or 4 bytes: counts and indices of files
                static const std::int64_t kIntegers[] = {
                    0,      1,      -1,     2,       7,    0x7f,  0x80,       0xff,
                    0x7fff, 0x8000, 0xffff, 0x10000, 1000, 65535, 0x7fffffff, INT32_MIN};
                // Gives 1, 2 or 4. The copies below take the first bytes of a 64-bit integer,
                // which on a little-endian machine are its low ones: -1 fills the width with 0xff,
                // and 0x10000 written over 2 bytes becomes 0.
                const std::size_t width = std::size_t(1) << below(3);
                if (bytes.size() < width) break;
                std::int64_t value = kIntegers[below(std::size(kIntegers))];
                // Now and then a count moved by a little instead.
                if (below(3) == 0) {
                    std::int64_t old = 0;
                    const std::size_t at = below(bytes.size() - width + 1);
                    std::memcpy(&old, bytes.data() + at, width);
                    // Moves the old number by -4 to 4, which finds off-by-one limits that a fixed
                    // value would miss. The upper bytes of old start as zero and only the chosen
                    // width is written back, so 2 less 4 in a single byte wraps to 0xfe.
                    value = old + static_cast<std::int64_t>(below(9)) - 4;
                    std::memcpy(bytes.data() + at, &value, width);
                    break;
                }
                std::memcpy(bytes.data() + below(bytes.size() - width + 1), &value, width);
                break;
            }
        }
    }

    std::mt19937 random_;
    const std::vector<std::string>& dictionary_;
};

int usage(const char* program) {
    std::cerr << "usage: " << program
              << " --corpus DIR [--cases N] [--seed S] [--seconds T] [--crash-dir DIR]\n"
              << "       " << program << " --replay DIR\n"
              << "       " << program << " FILE...\n";
    return 2;
}

// Shown in the closing line of a run, where it tells how much of the corpus got past the target's
// refusals.
long long gTaken = 0;

void runCase(const TargetInfo& target, const Case& c) {
    // Copied before the alarm is set and the target runs, so that whatever ends the process finds
    // the bytes of this case and not of the one before.
    gCurrent = c.bytes;
    alarm(kCaseSecondsBeforeHang);
    if (target.run(c.kind, c.bytes)) ++gTaken;
    // Cancels the alarm, so time spent between cases is not counted against the next one.
    alarm(0);
}

}  // namespace

// The abort raises SIGABRT, whose handler saves the case under way. It doesn't return, and targets
// rely on that: they go on to use a value right after the check that calls this.
void failCase(const std::string& what) {
    std::cerr << "fuzz: " << what << '\n';
    std::abort();
}

int runFuzzer(int argc, char** argv, const TargetInfo& target) {
    std::string corpusFolder, replayFolder, crashFolder = ".";
    std::vector<std::string> files;
    long long cases = 1000;
    unsigned seed = 1;
    double seconds = 0;  // no bound but the cases
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last without its value matches none of the branches for values and ends
        // in the usage text. A word that doesn't start with "--" is a file to replay.
        const bool hasValue = i + 1 < argc;
        if (argument == "--corpus" && hasValue) {
            corpusFolder = argv[++i];
        } else if (argument == "--replay" && hasValue) {
            replayFolder = argv[++i];
        } else if (argument == "--crash-dir" && hasValue) {
            crashFolder = argv[++i];
        } else if (argument == "--cases" && hasValue) {
            cases = std::atoll(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (!argument.starts_with("--")) {
            files.push_back(argument);
        } else {
            return usage(argv[0]);
        }
    }
    // Set before any seed is read or run. The process number keeps runs that share a folder apart,
    // as in "./crash-content-4242". The folder itself must exist, because saving a case creates
    // only the file.
    installCrashHandlers(crashFolder + "/crash-" + target.name + "-" + std::to_string(getpid()));

    // Files or a replay folder take precedence over a corpus: each case runs once, unchanged, and
    // nothing is mutated.
    if (!files.empty() || !replayFolder.empty()) {
        std::vector<std::filesystem::path> paths(files.begin(), files.end());
        std::vector<Case> replayed;
        if (!replayFolder.empty()) replayed = readCorpus(replayFolder);
        for (const auto& path : paths) replayed.push_back({kindOf(path), readFile(path)});
        for (const Case& c : replayed) runCase(target, c);
        std::cout << target.name << ": replayed " << replayed.size() << " cases (" << gTaken
                  << " taken, the rest refused), no failure\n";
        return 0;
    }
    if (corpusFolder.empty()) return usage(argv[0]);
    const std::vector<Case> corpus = readCorpus(corpusFolder);
    if (corpus.empty()) {
        std::cerr << target.name << ": the corpus " << corpusFolder << " is empty\n";
        return 2;
    }
    // The mutator keeps a reference to the dictionary, so the target has to outlive it; the one
    // passed by main lasts until this function returns.
    Mutator mutator(seed, target.dictionary);
    const auto started = std::chrono::steady_clock::now();
    long long ran = 0;
    // The seeds first, as they are, then mutations of them.
    for (const Case& c : corpus) {
        runCase(target, c);
        // Seeds count towards the number of cases: with 40 seeds and 1000 cases, 960 are
        // mutations. With more seeds than cases, all the seeds still run and no mutation follows.
        ++ran;
    }
    // A generator apart from the mutator's, so which parent comes next doesn't depend on how many
    // draws the earlier mutations made.
    std::mt19937 pick(seed);
    for (; ran < cases; ++ran) {
        // Looked at only between mutations, so the seeds always run in full and a case under way
        // is finished. The limit cuts the run short without changing the cases before it.
        if (seconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
                seconds)
            break;
        const Case& parent = corpus[pick() % corpus.size()];
        // The result is not added to the corpus, so each mutation is made from an original seed
        // and not from an earlier mutation.
        runCase(target, {parent.kind, mutator.mutate(parent.bytes, corpus)});
    }
    std::cout << target.name << ": " << ran << " cases from " << corpus.size() << " seeds (seed "
              << seed << "; " << gTaken << " taken, the rest refused), no failure\n";
    return 0;
}

}  // namespace longshot::fuzz
