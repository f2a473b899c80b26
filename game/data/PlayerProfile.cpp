/*
 * Moves the player's data between disk and memory. Loading tries the main file, then the backup,
 * then defaults, and logs why when it has to fall back from a damaged file; saving checks that its
 * own bytes parse before it writes. Both sides share damagedInPlace_, which loading sets and
 * saving must clear before it may touch the main path.
 */
#include "game/data/PlayerProfile.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace game {

namespace fs = std::filesystem;

PlayerProfile& PlayerProfile::I() {
    static PlayerProfile instance;
    return instance;
}

PlayerProfile::PlayerProfile() {
    Load();
}

fs::path PlayerProfile::FilePath() {
    return engine::Paths::SaveFolder() / "player.dat";
}

PlayerProfile::FileState PlayerProfile::ReadFile(const fs::path& path, const char* what) {
    if (!engine::Files::Exists(path)) return FileState::Missing;
    // Stays as the reason when ReadAll yields nothing; ReadGameData gets it by reference for a
    // reason of its own.
    std::string error = "it cannot be opened";
    if (const std::optional<std::string> bytes = engine::Files::ReadAll(path)) {
        if (std::optional<GameData> read = ReadGameData(*bytes, error)) {
            data = std::move(*read);
            return FileState::Read;
        }
    }
    const std::optional<fs::path> aside = engine::Files::MoveAside(path);
    if (aside) {
        engine::Log::Error(std::string("The ") + what + " " + path.string() + " is damaged (" +
                           error + "); moved it aside to " + aside->string());
    } else {
        engine::Log::Error(std::string("The ") + what + " " + path.string() + " is damaged (" +
                           error + ") and could not be moved aside");
    }
    return FileState::Damaged;
}

void PlayerProfile::Load() {
    const fs::path path = FilePath();
    const FileState main = ReadFile(path, "save file");
    // ReadFile answers Damaged whether or not the move worked, so the path is looked at again:
    // only a file still lying there has to be guarded from the next save.
    damagedInPlace_ = main == FileState::Damaged && engine::Files::Exists(path);
    if (main == FileState::Read) return;

    const fs::path backup = engine::Files::BackupPath(path);
    if (ReadFile(backup, "save backup") == FileState::Read) {
        engine::Log::Warning("Loaded the player's profiles from the backup " + backup.string());
        return;
    }
    // Drops what an earlier Load left in memory. With the main file merely missing, as on a first
    // start, this needs no warning.
    data = GameData();
    if (main == FileState::Damaged) engine::Log::Warning("Starting with first-run player data");
}

bool PlayerProfile::Save() {
    const fs::path path = FilePath();
    if (damagedInPlace_) {
        // A failed move blocks saving only while the file still exists; if it has vanished
        // meanwhile, there is nothing left to overwrite and the guard is lifted.
        if (!engine::Files::MoveAside(path) && engine::Files::Exists(path)) {
            engine::Log::Error("Not saving over the damaged save file " + path.string() +
                               ", which could not be moved aside");
            return false;
        }
        damagedInPlace_ = false;
    }
    const std::optional<std::string> bytes = WriteGameData(data);
    if (!bytes) return false;
    // A file we would refuse on the next start must never replace one we can read.
    std::string error;
    if (!ReadGameData(*bytes, error)) {
        engine::Log::Error("Not saving player data that would not read back: " + error);
        return false;
    }
    return engine::Files::WriteAtomic(path, *bytes);
}

}  // namespace game
