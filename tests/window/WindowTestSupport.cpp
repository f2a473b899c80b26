/*
 * Builds a small world for tests that look at real pixels: a temporary data folder with a painted
 * atlas, a window, an engine and a camera. The fixture's constructor sets these up and its
 * destructor takes them down. In between, a test runs frames through Frame, whose last picture the
 * backend keeps, and At and Save read that kept picture. The free functions also serve tests that
 * open a window of their own.
 */
#include "WindowTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>

#include "engine/Log.h"

namespace windowtest {

void WriteTestAtlas(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder / "Sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto fill = [s](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
    };
    fill(0, 0, 32, 32, 255, 0, 0);
    fill(32, 0, 32, 32, 0, 0, 255);
    fill(64, 0, 32, 32, 0, 255, 0);
    // Painted after the green square because it covers the middle of it; the 8 pixels left on each
    // side are the border given for the frame sprite below.
    fill(72, 8, 16, 16, 255, 255, 0);
    ASSERT_EQ(IMG_SavePNG(s, (dataFolder / "Sprites" / "test.png").c_str()), 0);
    SDL_FreeSurface(s);
    std::ofstream(dataFolder / "Sprites" / "test.txt")
        << "texture Sprites/test.png 96 32\n"
           "sprite halves 0 0 64 32\n"
           "sprite red 0 0 32 32\n"
           "sprite blue 32 0 32 32\n"
           "sprite frame 64 0 32 32 border 8 8 8 8\n";
}

std::unique_ptr<engine::SdlBackend> OpenWindow(int width, int height, double fixedFrameTime,
                                               bool audio) {
    // SDL reads the driver variables when it starts its video, so they must be set before the
    // backend is created.
    ChooseDisplay();
    engine::SdlOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.audio = audio;
    options.fixedFrameTime = fixedFrameTime;
    std::string error;
    auto backend = engine::SdlBackend::Create(options, error);
    if (!backend) ADD_FAILURE() << "no window: " << error;
    return backend;
}

// The event only joins SDL's queue, which copies it; nothing reacts until the events are next
// read.
void PushMouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

::testing::AssertionResult Near(engine::Color a, engine::Color e, float eps) {
    // Alpha is not compared.
    if (std::fabs(a.r - e.r) <= eps && std::fabs(a.g - e.g) <= eps && std::fabs(a.b - e.b) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << a.r << ", " << a.g << ", " << a.b
                                         << ") for (" << e.r << ", " << e.g << ", " << e.b << ")";
}

WindowTest::WindowTest() {
    ChooseDisplay();
    // The process id keeps test programs running side by side apart, and the test's name separates
    // the tests within one process.
    root = std::filesystem::temp_directory_path() /
           ("window_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root);
    // The data folder and the atlas come before the engine, and the caches are emptied so that no
    // sprites of an earlier test's folder are reused.
    engine::Paths::SetDataFolder(root / "data");
    WriteTestAtlas(root / "data");
    toolkit::SpriteCollection::ClearCache();
    toolkit::SpriteAnimationLibrary::ClearRegistry();

    backend = OpenWindow(kWidth, kHeight);
    // The failure is already recorded by OpenWindow; engine and camera stay null.
    if (!backend) return;
    engine = std::make_unique<engine::Engine>(*backend);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0.0f, 0.0f, -100.0f});
    camera = go->AddComponent<engine::Camera>();
    // Half the window's height, 180 units for 360 pixels, which makes one unit one pixel.
    camera->SetOrthographicSize(kHeight / 2.0f);
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
}

WindowTest::~WindowTest() {
    // The engine was built on a reference to the backend, so it goes first.
    engine.reset();
    backend.reset();
    toolkit::SpriteCollection::ClearCache();
    engine::Paths::ResetOverrides();
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

// The capture is requested just before the last frame runs, so earlier frames cost no copy. With
// frames at 0 nothing runs and the previous capture is returned.
const engine::SdlImage& WindowTest::Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (i == frames - 1) backend->RequestCapture();
        engine->Frame();
    }
    return backend->LastCapture();
}

engine::Color WindowTest::At(float worldX, float worldY) const {
    const engine::SdlImage& image = backend->LastCapture();
    // In a 640 x 360 image the world point (0, 0) gives pixel (320, 180), and (-320, 180) gives
    // (0, 0). Rounding down rather than towards zero keeps a point just left of the image at -1
    // instead of moving it into column 0.
    const int x = static_cast<int>(std::floor(worldX + image.width / 2.0f));
    const int y = static_cast<int>(std::floor(image.height / 2.0f - worldY));
    return image.Pixel(x, y);
}

void WindowTest::Save(const std::string& name) const {
    backend->LastCapture().SavePng(ScreenshotFolder() / (name + ".png"));
}

}  // namespace windowtest
