// Whole-file reads and crash-safe writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // The whole file as bytes; nullopt (and no log line) when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`.
    // With keepBackup the previous file, when there is one, is kept as BackupPath(path) first
    // (a backup that cannot be kept is a warning in the log, and the write goes on).
    // At every moment either the old or the new file is complete under `path`, and at most one
    // temporary file lies beside it. Returns false (with an error in the log, in the system's
    // words) when the new file could not be written; `path` is then unchanged.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                            bool keepBackup = true);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);

    // Renames a damaged file to a fresh name beside it ("name.damaged-YYYYMMDD-HHMMSS", with a
    // counter when taken), never overwriting anything. Returns the new path.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);

private:
    static bool KeepBackup(const std::filesystem::path& path);
};

}  // namespace engine
