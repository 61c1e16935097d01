// What the store tests share: a temporary data folder, a capture of the log and a disk that
// refuses writes.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace longshot {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "longshot-store-XXXXXX");
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects log lines while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = setLogSink([this](LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { setLogSink(std::move(previous_)); }

    int count(LogLevel level, std::string_view containing = {}) const {
        int found = 0;
        for (const Line& line : lines_) {
            if (line.level == level && line.text.find(containing) != std::string::npos) ++found;
        }
        return found;
    }
    // Every line, for failure messages.
    std::string all() const {
        std::string text;
        for (const Line& line : lines_)
            text += std::string(logLevelName(line.level)) + ": " + line.text + "\n";
        return text;
    }

private:
    std::vector<Line> lines_;
    LogSink previous_;
};

// Lowers the largest file this process may write, the way a full disk refuses writes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace longshot
