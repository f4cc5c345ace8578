#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Str.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// The engine log. Messages go to the current sink: by default plain text on stderr,
// or whatever a test or the runner installs.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one. An empty sink restores the default.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

// Collects every log line while alive (nested captures stack; the innermost receives).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries.clear(); }
    // Also forward lines to the previous sink.
    void SetEcho(bool echoLines) { echo = echoLines; }

private:
    std::vector<LogEntry> entries;
    Log::Sink previous;
    bool echo = false;
};

} // namespace engine
