// The screen the game draws on: its size in pixels and its full-screen mode.
#pragma once

#include "engine/Math.h"

namespace engine {

class Screen {
public:
    // Pixels of the window's drawing area (0 without a running engine).
    static int width();
    static int height();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // The part of the screen no notch or rounded corner covers, in pixels from the lower left;
    // a desktop window has none, so it is the whole screen.
    static Rect safeArea();
};

}  // namespace engine
