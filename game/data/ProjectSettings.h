// Build and edition switches read from the packaged "settings.txt": the hard difficulty's time
// allowance, the launch type, cheats, trophies, the copyright line and the portal editions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singletons.h"

namespace game {

class ProjectSettings : public vhGlobalSingletonBehaviour<ProjectSettings> {
public:
    static constexpr std::string_view settingsFile = "settings.txt";

    // The app-wide instance is ProjectSettings::I(); setting it up reads the settings.
    ProjectSettings() = default;

    // Fixes the frame rate, sets the cursor the player chose and reads the settings.
    void DoAwake() override;
    // Opens `url` when the game ends after a launch of another type than 1.
    void DoDestroy() override;
    // Hides the message panel and quits.
    void OnExit_Click();
    // Reads "settings.txt" from the data folder; a missing file keeps the defaults.
    void LoadSettings();
    // Reads "play.url" beside the data folder for `url`; nothing starts it today.
    void LoadUrl();

    // "key=value" lines, keys matched as substrings of the line. A line whose key wants a number
    // and whose value is none is ignored with a warning. A byte order mark in front is dropped.
    void ApplySettingsText(std::string_view settings);
    // Launch types 1 and 2 start the game; 3 and 4 only with a page to open at the end.
    bool IsLaunchAccepted() const;
    std::optional<std::string> UrlToOpenAtExit() const;
    // The system's cursor, or the game's own picture (`cursorTexture`) with its hot spot at
    // the top left.
    static void ApplyCursor(bool systemCursor);

    // Seconds taken off the star limits on the hard difficulty; read within a day either way.
    int complexityHardDelta = 0;
    static constexpr int maxComplexityHardDelta = 24 * 60 * 60;
    // Stands for the message panel of a refused launch until the start scene builds one.
    bool messagePanelActive = false;
    int typeOfLaunch = 1;
    bool isCheatEnabled = false;
    bool isTrophiesEnabled = true;
    bool isPlayUrlPresent = false;
    std::string url;
    std::string copyright;
    bool isQuorvel_build = false;
    bool isDaskin_build = false;
    bool isPlinor_build = false;
    bool showLocalizedGameName = false;
    // The game's own cursor picture, under the data folder.
    static constexpr std::string_view cursorTexture = "GUI/cursor.png";
    bool isInit = false;
};

}  // namespace game
