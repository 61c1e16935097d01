// The progress file reader, on files of the "progress" kind as they are (a mutation mostly meets
// the checksum) and on files of the "sealed" kind with the checksum set to match what the
// mutation left, so that every mutation of the keys reaches the reading of them. A file that is
// read must be written out again and read back as the same progress; a refusal is the right
// answer to anything else; a crash, a hang or a sanitizer report is a failure.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "mutation_runner.h"
#include "platform/core/fnv_hash.h"
#include "platform/store/progress_file.h"

namespace longshot {
namespace {

constexpr std::string_view kChecksumName = "\"checksum\"";

std::string sealed(const std::string& bytes) {
    const std::size_t at = bytes.rfind(kChecksumName);
    if (at == std::string::npos) return bytes;
    Fnv fnv;
    fnv.add(bytes.data(), at);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv.value()));
    return bytes.substr(0, at) + "\"checksum\": \"fnv1a64:" + hex + "\"\n}\n";
}

bool sameProgress(const StoreContents& a, const StoreContents& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].second.index() != b[i].second.index()) return false;
        const auto* real = std::get_if<float>(&a[i].second);
        if (real ? std::memcmp(real, &std::get<float>(b[i].second), sizeof(float)) != 0
                 : a[i].second != b[i].second)
            return false;
    }
    return true;
}

bool readProgress(const std::string& kind, const std::string& bytes) {
    std::string problem;
    std::vector<std::string> notes;
    const std::optional<StoreContents> read =
        readProgressFile(kind == "sealed" ? sealed(bytes) : bytes, problem, notes);
    if (!read) return false;
    // Keys in the order the store gives them, as an export writes them.
    StoreContents ordered = *read;
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    const std::string written = progressFileText(ordered, notes);
    // Numbers may be written out longer than they were given; a file past the limit is refused.
    if (written.size() > kMaxProgressFileBytes) return true;
    const std::optional<StoreContents> back = readProgressFile(written, problem, notes);
    if (!back) fuzz::failCase("a progress file written out is refused: " + problem);
    if (!sameProgress(*back, ordered))
        fuzz::failCase("a progress file written out reads back otherwise");
    return true;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    return longshot::fuzz::runFuzzer(argc, argv,
                                     {"progress_file",
                                      longshot::readProgress,
                                      {"\"key\"",
                                       "\"type\"",
                                       "\"value\"",
                                       "\"int\"",
                                       "\"float\"",
                                       "\"text\"",
                                       "\"NaN\"",
                                       "\"Infinity\"",
                                       "\"-Infinity\"",
                                       "\"version\"",
                                       "\"format\"",
                                       "\"keys\"",
                                       "{",
                                       "}",
                                       "[",
                                       "]",
                                       ",",
                                       ":",
                                       "\\u0000",
                                       "\\ud83c",
                                       "1e39",
                                       "-0",
                                       "9223372036854775808",
                                       "null",
                                       "true",
                                       "\"longshot-progress\""}});
}
