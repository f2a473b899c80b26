// Small text helpers shared by the readers of the game's data files.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace game::text {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The text without a UTF-8 byte order mark in front, which some editors write and which would
// otherwise stick to the file's first key, name or cell.
inline std::string_view WithoutByteOrderMark(std::string_view s) {
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    return s;
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Optional blanks, one optional sign, digits, optional blanks; nullopt for anything else or a
// number outside 32 bits.
inline std::optional<int> ParseWholeNumber(std::string_view s, bool* outOfRange = nullptr) {
    if (outOfRange) *outOfRange = false;
    s = Trim(s);
    bool plus = false;
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        plus = true;
    }
    if (s.empty() || (plus && s.front() == '-')) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range && end == s.data() + s.size() && outOfRange) {
        *outOfRange = true;
    }
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A whole number as above that 32 bits cannot hold.
inline bool IsWholeNumberOutOfRange(std::string_view s) {
    bool outOfRange = false;
    ParseWholeNumber(s, &outOfRange);
    return outOfRange;
}

// Calls fn(line, lineNumber) for every line split at line feeds, numbered from 1; a last line
// without a line feed is read too, an empty text has no lines.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        fn(text.substr(start, end - start), ++number);
        start = end + 1;
    }
}

}  // namespace game::text
