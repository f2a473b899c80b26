// Opens web pages and mail drafts in the desktop's own programs. Only http, https and mailto
// addresses are handed on, and always as one argument of the opener program, never through a
// shell, so an address from a file or a setting cannot run anything.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Opener {
public:
    // Longest address handed on; browsers and mail programs do not take more.
    static constexpr std::size_t kMaxLength = 8192;

    // An http, https or mailto address with something after the scheme, within kMaxLength,
    // without white space or control characters.
    static bool IsOpenable(std::string_view address);

    // Hands the address to the opener; false (with a message in the log) when it is refused or
    // the opener cannot be started.
    static bool Open(const std::string& address);

    // Starts a program with its arguments (the first is the program) and reports whether it
    // started. There is none until the application installs one, so that tests and tools never
    // open anything on the machine they run on; tests put a recorder in its place.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;
    static void SetLauncher(Launcher launcher);
    // Starts the program without a shell and reaps it in the background.
    static bool DesktopLauncher(const std::vector<std::string>& arguments);
    // Back to none.
    static void ResetLauncher();
};

}  // namespace engine
