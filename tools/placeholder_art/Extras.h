// The extras' pictures, put together from the game's own art: desktop wallpapers (JPEG, under
// "Wallpaper/") and the sketch pages (PNG, under "Sketches/"), each a scene of the hamlet's
// buildings, figures and plants on its ground.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Names.h"

namespace art {

inline constexpr int kWallpapers = 3;
inline constexpr int kSketchPages = 4;

// False, with a message on standard error, when a picture cannot be written.
bool WriteExtras(const std::filesystem::path& out,
                 const std::map<std::string, std::vector<SpriteName>>& collections);

}  // namespace art
