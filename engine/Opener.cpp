/*
 * Checks an address against a short list of schemes and passes it to the installed launcher. Open
 * runs IsOpenable first, so the launcher it calls sees only addresses that passed. SetLauncher and
 * ResetLauncher share one static slot with Open, and DesktopLauncher runs from there only once it
 * has been installed.
 */
#include "engine/Opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace engine {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

Opener::Launcher& CurrentLauncher() {
    static Opener::Launcher launcher;
    return launcher;
}

}  // namespace

// A browser that keeps its opener waiting holds up nothing and leaves no zombie behind.
bool Opener::DesktopLauncher(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers borrow from the caller's strings, which outlive the spawn call; the array
    // must end in a null.
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // waitpid blocks until the program exits, hence a detached thread with its own copy of pid.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool Opener::IsOpenable(std::string_view address) {
    if (address.size() > kMaxLength) return false;
    for (char c : address) {
        // Without the cast, bytes above 0x7f could be negative and count as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        // A bare "mailto:" is 7 characters, no longer than its scheme, and is refused.
        if (StartsWithNoCase(address, scheme)) return address.size() > scheme.size();
    }
    return false;
}

bool Opener::Open(const std::string& address) {
    if (!IsOpenable(address)) {
        // The address itself may be long or odd: its length is enough to find it.
        Log::Warning("Not opening an address that is not a web page or a mail (" +
                     std::to_string(address.size()) + " characters)");
        return false;
    }
    if (!CurrentLauncher()) {
        Log::Warning("No opener is installed; not opening " + address);
        return false;
    }
    if (!CurrentLauncher()({"xdg-open", address})) {
        Log::Warning("Cannot start xdg-open to open " + address);
        return false;
    }
    return true;
}

void Opener::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

void Opener::ResetLauncher() {
    CurrentLauncher() = nullptr;
}

}  // namespace engine
