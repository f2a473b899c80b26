/*
 * Resolves the game's folders by trying sources in a fixed order: an override set in code, then an
 * environment variable, then a default place. The overrides are four file-level paths, and the
 * lookups run afresh on each call, so a changed override or variable takes effect at once.
 * FindData builds on DataFolder and GeneratedDataFolder to locate single files.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// An empty path means that no override is set, so setting an empty folder also clears it.
fs::path g_data, g_generated, g_save, g_documents;

// A variable that is set but empty counts as unset.
fs::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v != nullptr && *v != '\0') ? fs::path(v) : fs::path();
}

fs::path Home() {
    fs::path home = FromEnv("HOME");
    return home.empty() ? fs::current_path() : home;
}

// The folder is returned even when it cannot be created; the failure is only logged, and shows
// again when a file there is used.
fs::path Ensure(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create folder " + folder.string() + ": " + ec.message());
    return folder;
}
}  // namespace

fs::path Paths::ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The link names the program file itself: /opt/game/bin/app gives /opt/game/bin.
    return ec ? fs::path() : exe.parent_path();
}

fs::path Paths::DataFolder() {
    if (!g_data.empty()) return g_data;
    if (fs::path env = FromEnv("GAME_DATA_DIR"); !env.empty()) return env;
    std::error_code ec;
    if (fs::path exe = ExecutableFolder(); !exe.empty()) {
        // With an error code passed in, a folder that is missing or cannot be examined reads as
        // false instead of throwing.
        if (fs::is_directory(exe / "content", ec)) return exe / "content";
        // Installed under a prefix: bin/ beside share/games/<product>/, which stays apart from
        // the save folder even when the prefix is ~/.local.
        const fs::path installed =
            exe.parent_path() / "share" / "games" / Application::ProductFolderName();
        if (fs::is_directory(installed, ec)) return installed;
    }
    return fs::current_path() / "content";
}

void Paths::SetDataFolder(const fs::path& folder) {
    g_data = folder;
}

fs::path Paths::GeneratedDataFolder() {
    if (!g_generated.empty()) return g_generated;
    return FromEnv("GAME_GENERATED_DATA_DIR");
}

void Paths::SetGeneratedDataFolder(const fs::path& folder) {
    g_generated = folder;
}

fs::path Paths::FindData(const fs::path& relative) {
    std::error_code ec;
    fs::path packaged = DataFolder() / relative;
    // Packaged files win over generated ones of the same relative path.
    if (fs::exists(packaged, ec)) return packaged;
    if (fs::path generated = GeneratedDataFolder(); !generated.empty()) {
        fs::path made = generated / relative;
        if (fs::exists(made, ec)) return made;
    }
    return packaged;
}

fs::path Paths::SaveFolder() {
    // Ensure runs on each call, so a save folder removed during the run is made again.
    if (!g_save.empty()) return Ensure(g_save);
    if (fs::path env = FromEnv("GAME_SAVE_DIR"); !env.empty()) return Ensure(env);
    fs::path base = FromEnv("XDG_DATA_HOME");
    if (base.empty()) base = Home() / ".local" / "share";
    return Ensure(base / Application::ProductFolderName());
}

void Paths::SetSaveFolder(const fs::path& folder) {
    g_save = folder;
}

fs::path Paths::DocumentsFolder() {
    if (!g_documents.empty()) return g_documents;
    if (fs::path env = FromEnv("XDG_DOCUMENTS_DIR"); !env.empty()) return env;
    return Home() / "Documents";
}

void Paths::SetDocumentsFolder(const fs::path& folder) {
    g_documents = folder;
}

void Paths::ResetOverrides() {
    g_data.clear();
    g_generated.clear();
    g_save.clear();
    g_documents.clear();
}

}  // namespace engine
