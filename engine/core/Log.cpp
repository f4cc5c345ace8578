/*
 * Info, Warning and Error all funnel into Write, which drops entries below the minimum level and
 * hands the rest to one process-wide sink. LogCapture swaps that sink for its own when built and
 * puts the old one back when destroyed, so nested captures must end in the reverse order of their
 * creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {

void DefaultSink(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.level), entry.message.c_str());
}

Log::Sink& CurrentSink() {
    // Built on first use, so logging during another file's static initialisation already finds a
    // sink.
    static Log::Sink sink = DefaultSink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

} // namespace

const char* LogLevelName(LogLevel level) {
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

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    // The enum's declaration order is the severity order: with the minimum at Warning, Info
    // compares 0 < 1 and is dropped.
    if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
    LogEntry entry{level, std::string(message)};
    CurrentSink()(entry);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    // Calling an empty std::function throws, so Write relies on a callable sink being stored here.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return old;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    // The sink captures this, so the capture must stay at one address while installed; that is why
    // copying is deleted.
    previous = Log::SetSink([this](const LogEntry& e) {
        entries.push_back(e);
        if (echo && previous) previous(e);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries)
        if (e.level == level) ++n;
    return n;
}

} // namespace engine
