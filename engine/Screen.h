// The screen the game draws on: its size in pixels and its full-screen mode.
#pragma once

namespace engine {

class Screen {
public:
    // Pixels of the window's drawing area (0 without a running engine).
    static int width();
    static int height();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
};

}  // namespace engine
