// Where the game finds its packaged data and keeps the player's files.
#pragma once

#include <filesystem>

namespace engine {

class Paths {
public:
    // The packaged data folder: SetDataFolder (the app's --data), else GAME_DATA_DIR, else
    // "content" beside the executable, else "share/games/<product>" beside the executable's folder
    // (an installed game), else "content" in the working folder.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    // Data made by the build (the placeholder art) rather than packaged: SetGeneratedDataFolder,
    // else GAME_GENERATED_DATA_DIR, else none (empty).
    static std::filesystem::path GeneratedDataFolder();
    static void SetGeneratedDataFolder(const std::filesystem::path& folder);
    // A file of the packaged data by its relative path: from the data folder when it is there,
    // else from the generated data folder when it is there, else the data folder's path (which
    // a read then reports missing).
    static std::filesystem::path FindData(const std::filesystem::path& relative);

    // The save folder: SetSaveFolder (tests), else GAME_SAVE_DIR, else $XDG_DATA_HOME/<product>,
    // else ~/.local/share/<product>. Created when first asked for.
    static std::filesystem::path SaveFolder();
    static void SetSaveFolder(const std::filesystem::path& folder);

    // The user's documents folder: SetDocumentsFolder, else XDG_DOCUMENTS_DIR, else ~/Documents.
    static std::filesystem::path DocumentsFolder();
    static void SetDocumentsFolder(const std::filesystem::path& folder);

    // Clears every override set in code (environment overrides still apply).
    static void ResetOverrides();

    // The folder holding the running executable; empty when unknown.
    static std::filesystem::path ExecutableFolder();
};

}  // namespace engine
