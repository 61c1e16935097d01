/*
 * Sends each diagnostic line to the one process-wide sink if one is installed, or else prints it
 * to stderr after its level name in brackets.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace longshot {

namespace {
// Built on first use, so code that logs while other static objects are being set up still finds a
// valid, empty sink.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void logLine(LogLevel level, std::string_view message) {
    if (const LogSink& sink = currentSink()) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void logInfo(std::string_view message) {
    logLine(LogLevel::Info, message);
}
void logWarning(std::string_view message) {
    logLine(LogLevel::Warning, message);
}
void logError(std::string_view message) {
    logLine(LogLevel::Error, message);
}

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace longshot
