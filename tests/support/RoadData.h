// The packaged data with a file for every level of the road. The shipped folder itself once it
// holds all of them; until then a folder of the test's own that links every other entry of the
// shipped one and fills each missing level with a copy of a quick shipped level, so the road from
// the splash to the last comic can be walked while levels are still being made.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/data/Player.h"
#include "support/TempDir.h"

namespace testsupport {

class RoadData {
public:
    static constexpr int kLastLevel = game::Player::MAX_LEVEL;
    static constexpr int kCopied = 4;

    static std::string LevelFile(int level) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.txt", level);
        return name;
    }

    explicit RoadData(const std::filesystem::path& shipped) : path_(shipped) {
        namespace fs = std::filesystem;
        std::vector<int> present;
        for (int level = 1; level <= kLastLevel; ++level) {
            if (fs::exists(shipped / "Levels" / LevelFile(level))) {
                present.push_back(level);
            } else {
                copied_.push_back(level);
            }
        }
        if (copied_.empty() || present.empty()) return;
        folder_.emplace();
        path_ = folder_->path() / "content";
        fs::create_directories(path_ / "Levels");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() == "Levels") continue;
            fs::create_symlink(fs::absolute(entry.path()), path_ / entry.path().filename());
        }
        for (int level : present) {
            fs::create_symlink(fs::absolute(shipped / "Levels" / LevelFile(level)),
                               path_ / "Levels" / LevelFile(level));
        }
        // Each copy is of the quickest shipped level to play, level 4, to keep the road short
        // (of the first shipped level where there is no level 4).
        const int from =
            fs::exists(shipped / "Levels" / LevelFile(kCopied)) ? kCopied : present.front();
        for (int level : copied_) {
            fs::copy_file(shipped / "Levels" / LevelFile(from),
                          path_ / "Levels" / LevelFile(level));
        }
    }

    const std::filesystem::path& path() const { return path_; }
    // The levels played from a copy of another level; empty on the shipped data.
    const std::vector<int>& copiedLevels() const { return copied_; }

private:
    std::filesystem::path path_;
    std::vector<int> copied_;
    std::optional<TempDir> folder_;
};

}  // namespace testsupport
