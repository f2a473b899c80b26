/*
 * Answers each screen query by asking the running engine's backend again, caching nothing; without
 * a world the sizes read 0, fullScreen reads false and SetFullScreen drops the request, so callers
 * need no check.
 */
#include "engine/Screen.h"

#include "engine/detail/World.h"

namespace engine {

int Screen::width() {
    const detail::World* w = detail::TryWorld();
    return w ? w->backend.GetScreenSize().width : 0;
}

int Screen::height() {
    const detail::World* w = detail::TryWorld();
    return w ? w->backend.GetScreenSize().height : 0;
}

bool Screen::fullScreen() {
    const detail::World* w = detail::TryWorld();
    return w && w->backend.IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (detail::World* w = detail::TryWorld()) w->backend.SetFullScreen(fullScreen);
}

Rect Screen::safeArea() {
    return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}

}  // namespace engine
