// Whether a picture file decodes, asked before anything shows it, so that a damaged file from
// outside the game is skipped instead of being drawn as a placeholder.
#pragma once

#include <filesystem>

namespace engine {

class Pictures {
public:
    // True when the backend decodes the file, or has no decoder to ask (the headless one).
    static bool Decodes(const std::filesystem::path& path);
};

}  // namespace engine
