/*
 * Sends each log entry to every live capture, then to standard error if no capture mutes it and
 * its level is high enough. Captures form a linked stack through outer_, with g_capture as the
 * innermost.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
LogLevel g_consoleLevel = LogLevel::Message;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Message: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    bool echo = true;
    for (LogCapture* c = g_capture; c != nullptr; c = c->outer_) {
        c->entries_.push_back({level, std::string(text)});
        // A single capture without echo silences the console, even when the others ask for it.
        echo = echo && c->echo_;
    }
    if (echo && level >= g_consoleLevel) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }

LogCapture::LogCapture(bool echoToConsole) : echo_(echoToConsole), outer_(g_capture) {
    g_capture = this;
}

// Captures must end in reverse order of creation, or g_capture would point at the wrong one.
LogCapture::~LogCapture() { g_capture = outer_; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_) {
        // Counts entries, not occurrences; an empty text matches every entry.
        if (e.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_) {
        if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
