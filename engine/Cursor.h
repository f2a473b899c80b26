// The mouse cursor: the system's arrow or a picture of the game's own.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Math.h"

namespace engine {

class Cursor {
public:
    // A picture file (PNG) as the cursor, its hot spot in pixels from the top left. A picture
    // that cannot be shown leaves the system cursor, with a message in the log.
    static void SetCursor(const std::filesystem::path& picture, Vector2 hotSpot);
    // Back to the system's own cursor.
    static void SetSystemCursor();
    // What was asked for last: the picture, empty for the system cursor.
    static const std::filesystem::path& Picture();
    static bool IsSystem() { return Picture().empty(); }
};

}  // namespace engine
