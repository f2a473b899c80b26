// The command-line reading the headless tools share: whole-number values in a range, and one line
// that says what is wrong with an argument (the tools then exit with status 2).
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

namespace tooloptions {

// The exit status of a bad command line.
inline constexpr int kBadUsage = 2;

// The whole text as a decimal number; a sign, a space or trailing letters ("2x") fail.
inline bool ReadNumber(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && stop == end;
}

// Reads the value after argv[i] (moving i onto it) as a number in [low, high]; `what` names the
// value ("a level number from 1 to 59"). False with one line in `error` when it is missing or not
// such a number.
inline bool NumberArgument(int argc, char** argv, int& i, const std::string& what, long long low,
                           long long high, long long& value, std::string& error) {
    const std::string option = argv[i];
    if (i + 1 >= argc) {
        error = option + " needs " + what;
        return false;
    }
    const std::string text = argv[++i];
    if (!ReadNumber(text, value) || value < low || value > high) {
        error = option + " takes " + what + ", not \"" + text + "\"";
        return false;
    }
    return true;
}

// The value after argv[i] (moving i onto it); false with one line in `error` when there is none.
inline bool TextArgument(int argc, char** argv, int& i, const std::string& what, std::string& value,
                         std::string& error) {
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = std::string(argv[i]) + " needs " + what;
        return false;
    }
    value = argv[++i];
    return true;
}

// Prints "tool: why" on standard error; returns the bad-usage status.
inline int Complain(const char* tool, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", tool, why.c_str());
    return kBadUsage;
}

inline int UnknownOption(const char* tool, const std::string& arg) {
    return Complain(tool, "unknown option \"" + arg + "\" (" + tool + " --help lists the options)");
}

}  // namespace tooloptions
