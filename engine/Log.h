// The engine's debug log: three levels, a default sink on standard error, and a capture for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Message(std::string_view text) { Write(LogLevel::Message, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Messages below this level are not printed to standard error (captures still see them).
    static void SetConsoleLevel(LogLevel level);
};

// While alive, records every log entry (and keeps them off the console unless asked).
// Captures nest: each one sees the entries written during its lifetime.
class LogCapture {
public:
    explicit LogCapture(bool echoToConsole = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // How many entries of the level contain the text (any level when level is omitted).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
    bool echo_;
    LogCapture* outer_;
};

}  // namespace engine
