// The game executable: picks the SDL backend, finds the packaged data and runs the first scene.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/LevelOnScreen.h"
#include "app/StartOptions.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Opener.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/gui/CommonDialogs.h"
#include "game/scenes/FrontendScenes.h"

namespace {

int Refuse(const std::string& why) {
    std::fprintf(stderr, "game: %s\n", why.c_str());
    return app::kBadStart;
}

}  // namespace

int main(int argc, char** argv) {
    app::StartOptions options;
    std::string error;
    if (!app::ParseStartOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        return Refuse(error);
    }
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    // A player reads warnings and errors; every tap's and every second's note is for developers.
    engine::Log::SetConsoleLevel(options.verbose ? engine::LogLevel::Message
                                                 : engine::LogLevel::Warning);

    // A game run from its build folder, neither installed nor told where its data is, plays the
    // source tree's.
    if (!options.data.empty()) {
        engine::Paths::SetDataFolder(options.data);
    } else if (std::getenv("GAME_DATA_DIR") == nullptr &&
               !app::DataFolderProblem(engine::Paths::DataFolder()).empty()) {
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
    }
    if (const std::string problem = app::DataFolderProblem(engine::Paths::DataFolder());
        !problem.empty()) {
        return Refuse(problem);
    }
    // --level is the developer's way straight into a level; a player starts at the splash.
    int level = 0;
    if (options.level > 0) {
        level = app::ChooseLevel(options.level, error);
        if (level == 0) return Refuse(error);
    }

    engine::SdlOptions window;
    window.fullscreen = options.screen == app::ScreenMode::FullScreen;
    auto backend = engine::SdlBackend::Create(window, error);
    if (!backend) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }

    engine::Engine engine(*backend);
    engine::Opener::SetLauncher(&engine::Opener::DesktopLauncher);
    game::SettingsPanel::cursorHandler = &game::ProjectSettings::ApplyCursor;
    game::RatePanel::openUrlHandler = [](const std::string& url) { engine::Opener::Open(url); };
    game::Player::screenModeHandler = [&backend](bool fullscreen, int width, int height) {
        backend->SetFullScreen(fullscreen);
        if (!fullscreen) backend->SetWindowSize(width, height);
    };
    game::Player& player = game::Player::I();
    if (options.screen == app::ScreenMode::Saved) {
        // The level choice may have read the save before there was a window to apply it to.
        player.SetFullscreen(player.Fullscreen());
    } else {
        // The command line's mode holds for this run only; the saved setting stays as it is.
        const bool full = options.screen == app::ScreenMode::FullScreen;
        backend->SetFullScreen(full);
        if (!full)
            backend->SetWindowSize(game::Player::kWindowedWidth, game::Player::kWindowedHeight);
    }
    const std::string start = level > 0 ? "Level " + std::to_string(level) : "Splash";
    engine::Log::Message(start + " from " + engine::Paths::DataFolder().string() + ", saves in " +
                         engine::Paths::SaveFolder().string());
    game::RegisterFrontendScenes();
    if (level > 0) {
        app::StartLevel(level);
    } else {
        app::RegisterScenes();
        engine::SceneManager::LoadScene(game::kSplashSceneName);
    }
    for (long frame = 0; !engine::Application::IsQuitting(); ++frame) {
        if (options.frames > 0 && frame >= options.frames) break;
        engine.Frame();
    }
    game::Player::screenModeHandler = nullptr;
    game::SettingsPanel::cursorHandler = nullptr;
    game::RatePanel::openUrlHandler = nullptr;
    return 0;
}
