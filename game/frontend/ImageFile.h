// Pictures the front end shows straight from a file (the splash images, the game logo). The
// file is checked before the backend decodes it: a PNG or JPEG of sane size and dimensions, so
// a damaged or hostile file is skipped with a message instead of being decoded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "toolkit/SpriteCollection.h"

namespace game {

struct ImageFile {
    static constexpr std::uintmax_t kMaxBytes = 32u * 1024u * 1024u;
    static constexpr int kMaxSide = 4096;

    // Width and height from the file's header; 0 and a message in `problem` when the file is
    // missing, too big, not a PNG or JPEG, or larger than kMaxSide on a side.
    static bool ReadSize(const std::filesystem::path& path, int& width, int& height,
                         std::string& problem);

    // A collection of one sprite named `spriteName` showing the file (a path under the data
    // folder, as sprites name their pages), its size in pixels; null, with the problem logged,
    // when the file does not pass ReadSize or, on a backend that decodes, does not decode.
    static std::shared_ptr<const toolkit::SpriteCollection> AsCollection(
        const std::string& relativePath, const std::string& spriteName);
};

}  // namespace game
