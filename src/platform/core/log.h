// The platform log: diagnostic lines for developers, never shown to the player.
// Lines go to stderr unless a sink is installed (tests capture them that way).
#pragma once

#include <functional>
#include <string_view>

namespace longshot {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);
void logLine(LogLevel level, std::string_view message);

// Replaces where log lines go; an empty sink restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

const char* logLevelName(LogLevel level);

}  // namespace longshot
