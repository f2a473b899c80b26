/*
 * Remembers the last cursor asked for and forwards it to the backend when a world exists.
 */
#include "engine/Cursor.h"

#include "engine/detail/World.h"

namespace engine {

namespace {
std::filesystem::path& Asked() {
    static std::filesystem::path picture;
    return picture;
}
}  // namespace

void Cursor::SetCursor(const std::filesystem::path& picture, Vector2 hotSpot) {
    // Stored first, so Picture reports the request even without a world.
    Asked() = picture;
    if (detail::World* w = detail::TryWorld()) {
        // Fractions of a pixel are cut off: 7.9 becomes 7.
        w->backend.SetCursorPicture(picture, static_cast<int>(hotSpot.x),
                                    static_cast<int>(hotSpot.y));
    }
}

void Cursor::SetSystemCursor() {
    SetCursor({}, {});
}

const std::filesystem::path& Cursor::Picture() {
    return Asked();
}

}  // namespace engine
