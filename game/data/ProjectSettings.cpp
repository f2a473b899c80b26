/*
 * Sets up the application at start and carries out the launch rules at its end. Waking up fixes
 * the frame rate, applies the cursor and parses the settings text into the fields line by line;
 * the resulting launch type decides between isInit and the message panel. The same launch type and
 * url later decide whether a page opens on destruction. Types 3 and 4 need url filled before
 * LoadSettings runs, because acceptance is tested at its end.
 */
#include "game/data/ProjectSettings.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/Application.h"
#include "engine/Cursor.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Opener.h"
#include "engine/Paths.h"
#include "game/data/Player.h"
#include "game/data/TextParsing.h"

namespace game {

namespace {

// The text after the first "=" of a line (the whole line without one), trimmed.
std::string_view ValueOf(std::string_view line) {
    // Only the first "=" splits, so a value may hold more of them: "url=page?a=1" gives
    // "page?a=1", with its query whole.
    const size_t eq = line.find('=');
    return text::Trim(eq == std::string_view::npos ? line : line.substr(eq + 1));
}

}  // namespace

void ProjectSettings::DoAwake() {
    engine::Application::SetTargetFrameRate(60);
    // The first use of Player::I() also loads the save, so the cursor choice is already the stored
    // one here.
    ApplyCursor(Player::I().SystemCursor());
    LoadSettings();
}

std::optional<std::string> ProjectSettings::UrlToOpenAtExit() const {
    // Type 1 opens nothing even with url filled. Any other type opens it, including one that
    // IsLaunchAccepted refuses, since acceptance is not asked here.
    if (typeOfLaunch == 1 || url.empty()) return std::nullopt;
    return url;
}

void ProjectSettings::DoDestroy() {
    if (const auto page = UrlToOpenAtExit()) engine::Opener::Open(*page);
}

void ProjectSettings::ApplyCursor(bool systemCursor) {
    if (systemCursor) {
        engine::Cursor::SetSystemCursor();
    } else {
        engine::Cursor::SetCursor(engine::Paths::FindData(std::string(cursorTexture)),
                                  {0.0f, 0.0f});
    }
}

void ProjectSettings::OnExit_Click() {
    messagePanelActive = false;
    engine::Application::Quit();
}

bool ProjectSettings::IsLaunchAccepted() const {
    switch (typeOfLaunch) {
        case 1:
        case 2:
            return true;
        case 3:
        case 4:
            return !url.empty();
        default:
            return false;
    }
}

void ProjectSettings::LoadSettings() {
    const auto path = engine::Paths::DataFolder() / std::string(settingsFile);
    if (const auto text = engine::Files::ReadAll(path)) {
        ApplySettingsText(*text);
    } else {
        engine::Log::Message("No " + path.string() + "; the default settings stand");
    }
    // Reached without a settings file too: typeOfLaunch then keeps its value, and the initial 1 is
    // accepted.
    if (IsLaunchAccepted()) {
        isInit = true;
    } else {
        engine::Log::Warning("Launch type " + std::to_string(typeOfLaunch) + " is not accepted");
        messagePanelActive = true;
    }
}

void ProjectSettings::ApplySettingsText(std::string_view settings) {
    settings = text::WithoutByteOrderMark(settings);
    text::ForEachLine(settings, [&](std::string_view line, int lineNumber) {
        const std::string_view value = ValueOf(line);
        // Called only once a key has matched, so lines with no known key never cause a warning. An
        // empty result tells the caller to leave its field as it was.
        auto number = [&](std::string_view key) -> std::optional<int> {
            const auto n = text::ParseWholeNumber(value);
            if (!n) {
                engine::Log::Warning("settings.txt line " + std::to_string(lineNumber) + ": " +
                                     std::string(key) + " wants a whole number, not \"" +
                                     std::string(value) + "\"; line ignored");
            }
            return n;
        };
        // Every nonzero number switches the flag on, negative ones included; a value that is no
        // number keeps the earlier setting.
        auto flag = [&](std::string_view key, bool& field) {
            if (const auto n = number(key)) field = *n != 0;
        };
        auto has = [&line](std::string_view key) {
            return line.find(key) != std::string_view::npos;
        };

        // Stands outside the chain below, so a line holding this key is still tested against the
        // other keys afterwards.
        if (has("complexityHardDelta")) {
            if (const auto n = number("complexityHardDelta")) {
                // The limit holds in both directions: 100000 becomes 86400 and -100000 becomes
                // -86400, each with the warning below, while 86400 itself passes silently.
                complexityHardDelta =
                    std::clamp(*n, -maxComplexityHardDelta, maxComplexityHardDelta);
                if (complexityHardDelta != *n) {
                    engine::Log::Warning("settings.txt line " + std::to_string(lineNumber) +
                                         ": complexityHardDelta " + std::to_string(*n) +
                                         " is beyond " + std::to_string(maxComplexityHardDelta) +
                                         " seconds; " + std::to_string(complexityHardDelta) +
                                         " is used");
                }
            }
        }
        // At most one branch runs per line, so for a line that contains two of these keys the
        // order of the tests decides. When a key recurs on a later line, the later valid value
        // wins.
        if (has("launch_type")) {
            if (const auto n = number("launch_type")) typeOfLaunch = *n;
        } else if (has("cheats")) {
            flag("cheats", isCheatEnabled);
        } else if (has("trophies")) {
            flag("trophies", isTrophiesEnabled);
        } else if (has("copyright")) {
            copyright = std::string(value);
        } else if (has("Quorvel_build")) {
            flag("Quorvel_build", isQuorvel_build);
        } else if (has("Daskin_build")) {
            flag("Daskin_build", isDaskin_build);
        } else if (has("Plinor_build")) {
            flag("Plinor_build", isPlinor_build);
        } else if (has("showLocalizedGameName")) {
            flag("showLocalizedGameName", showLocalizedGameName);
        }
    });
}

void ProjectSettings::LoadUrl() {
    const bool mac = engine::Application::Platform() == engine::RuntimePlatform::OSXPlayer;
    const auto path = engine::Paths::DataFolder() / (mac ? "../../play.url" : "../play.url");
    const auto text = engine::Files::ReadAll(path);
    if (!text) return;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        // A last line without a newline runs to the end of the text; start then lands past the end
        // and the loop stops.
        if (end == std::string::npos) end = text->size();
        const std::string_view line = std::string_view(*text).substr(start, end - start);
        start = end + 1;
        // Matches only the all-capital and all-small spellings, so a heading such as
        // "[InternetShortcut]" is passed over.
        if (line.find("URL") == std::string_view::npos &&
            line.find("url") == std::string_view::npos) {
            continue;
        }
        // The first matching line settles it, even if its value is empty; later ones are not read.
        url = std::string(ValueOf(line));
        engine::Log::Message("url: " + url);
        return;
    }
}

}  // namespace game
