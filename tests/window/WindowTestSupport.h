// Shared helpers of the window tests: the SDL backend in a window of SDL's invisible "dummy"
// display (or of the display named by WINDOW_TESTS_DRIVER, "x11" under xvfb-run, say), a camera
// that maps a world unit to a pixel, a data folder with a small atlas of known colours, and pixel
// checks on captured frames.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/SpriteCollection.h"

namespace windowtest {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Where the frames the tests check are kept for people to look at.
inline std::filesystem::path ScreenshotFolder() {
    // Beside the test program in the build folder, wherever the tests are started from.
    std::filesystem::path folder = engine::Paths::ExecutableFolder() / "window-screenshots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

// Picks SDL's display before the first window. The invisible one by default: the X and EGL
// drivers load GPU libraries whose own allocations LeakSanitizer would blame on the tests.
inline void ChooseDisplay() {
    const char* asked = std::getenv("WINDOW_TESTS_DRIVER");
    setenv("SDL_VIDEODRIVER", asked != nullptr && *asked != '\0' ? asked : "dummy", 1);
    // The software renderer draws the same everywhere and keeps GPU drivers out of the tests.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// A window of that size (and frames of that length when above 0) on the chosen display, silent
// unless asked for sound (SDL's silent audio driver mixes it); null, with a test failure saying
// why, when none opens.
std::unique_ptr<engine::SdlBackend> OpenWindow(int width, int height, double fixedFrameTime = 0.0,
                                               bool audio = false);

// Runs the engine n frames.
inline void RunFrames(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Frame();
}
// Frames of frameTime until done holds or seconds of game time passed; whether it held.
inline bool RunUntil(engine::Engine& e, const std::function<bool()>& done, double seconds,
                     double frameTime) {
    for (int i = 0; i < static_cast<int>(seconds / frameTime); ++i) {
        if (done()) return true;
        e.Frame();
    }
    return done();
}

// A left-button press or release at a window pixel (from the top left), as the mouse sends it.
void PushMouseButton(bool down, int x, int y);

// A 96 x 32 page: red 0..31, blue 32..63, and a frame 64..95 with an 8-pixel green border
// around a yellow middle. Written as PNG into data/Sprites with its collection "test".
void WriteTestAtlas(const std::filesystem::path& dataFolder);

// The colour is within 0.1 of the expected one on each of r, g, b.
::testing::AssertionResult Near(engine::Color actual, engine::Color expected, float eps = 0.1f);

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Runs frames; the last one is captured. Screen y grows upwards, image rows downwards.
    const engine::SdlImage& Frame(int frames = 1);
    // The captured pixel at a world point (the camera maps a unit to a pixel, origin centred).
    engine::Color At(float worldX, float worldY) const;
    void Save(const std::string& name) const;

    std::filesystem::path root;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
    engine::Camera* camera = nullptr;
};

}  // namespace windowtest
