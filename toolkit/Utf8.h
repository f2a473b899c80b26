// Counting and cutting UTF-8 text by characters (code points), never inside one. Internal to the
// toolkit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit::detail {

// The first byte of a character, not a continuation byte.
inline bool IsLead(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

inline std::size_t CodePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), IsLead));
}

// The first `count` characters of s.
inline std::string_view FirstCodePoints(std::string_view s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsLead(s[i])) continue;
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

inline void DropLastCodePoint(std::string& text) {
    while (!text.empty()) {
        const char c = text.back();
        text.pop_back();
        if (IsLead(c)) break;
    }
}

}  // namespace toolkit::detail
