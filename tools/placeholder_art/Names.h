// Which sprites the placeholder art holds: the names the game builds from its name tables, and
// the literal names of a plain list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct SpriteName {
    std::string collection;  // "objects", "scenery", "ground", "icons", "units", "gui"
    std::string name;
    int width = 0;  // 0: the family's size
    int height = 0;
    // Sliced sprites keep this many pixels of each edge unstretched.
    int border = 0;
    // The words on the picture; the name's when empty.
    std::string label = {};
};

// The names the game derives from its enumerations and its sprite rules.
std::vector<SpriteName> NamesFromTables();

// Lines "collection name [width height [border]]"; '#' starts a comment. Bad lines are reported
// on standard error and skipped; false when the file cannot be read.
bool ReadNameList(const std::filesystem::path& path, std::vector<SpriteName>& out);

}  // namespace art
