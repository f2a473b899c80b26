// The holder of the loaded save, with its loading and its crash-safe saving.
#pragma once

#include <filesystem>

#include "game/data/GameData.h"

namespace game {

class PlayerProfile {
public:
    // The process-wide holder; its creation loads the save.
    static PlayerProfile& I();
    static PlayerProfile& Instance() { return I(); }

    // Loads the save from the save folder.
    PlayerProfile();

    // "player.dat" in the save folder.
    static std::filesystem::path FilePath();

    // The save, else its backup, else the first-run data. A file that does not read back is
    // moved aside under a new name, never overwritten; the log says what happened.
    void Load();
    // Writes the whole save through a temporary file renamed over the old one, which is kept as
    // the backup. False (with an error in the log) when nothing could be written, or when the data
    // would not read back (more than kMaxProfiles profiles, a name longer than a save allows).
    bool Save();

    GameData data;

private:
    enum class FileState { Missing, Damaged, Read };
    FileState ReadFile(const std::filesystem::path& path, const char* what);

    // A damaged save we could not move aside: it must not be overwritten, so saving waits
    // until it can be moved.
    bool damagedInPlace_ = false;
};

}  // namespace game
