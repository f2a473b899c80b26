// The game executable: picks the SDL backend, finds the packaged data and runs the first scene.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/LevelOnScreen.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/data/Player.h"

namespace {

struct Options {
    engine::SdlOptions window;
    std::string data;
    long frames = 0;  // quit after this many frames; 0 runs until the window closes
    int level = 1;
};

void Usage() {
    std::printf(
        "usage: game [--level N] [--data DIR] [--fullscreen] [--frames N]\n"
        "  --level N      the level to play (default 1)\n"
        "  --data DIR     packaged data folder (default: GAME_DATA_DIR, or content/ beside the "
        "game)\n"
        "  --fullscreen   full screen instead of a 1366 x 768 window\n"
        "  --frames N     quit after N frames (for scripted runs)\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--data" && hasValue) {
            o.data = argv[++i];
        } else if (a == "--fullscreen") {
            o.window.fullscreen = true;
        } else if (a == "--windowed") {
            o.window.fullscreen = false;
        } else if (a == "--frames" && hasValue) {
            o.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--level" && hasValue) {
            const long level = std::strtol(argv[++i], nullptr, 10);
            if (level < 1 || level > 99) {
                std::fprintf(stderr, "game: --level takes a level number from 1 to 99\n");
                return false;
            }
            o.level = static_cast<int>(level);
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "game: unknown option %s\n", a.c_str());
            Usage();
            return false;
        }
    }
    return true;
}

// Until the splash scene exists, a first start makes the profile it would make.
void EnsureProfile() {
    game::Player& player = game::Player::I();
    if (player.Ids().empty()) {
        player.AddPlayer("Player");
        player.SelectPlayer("Player");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;

    if (!options.data.empty()) {
        engine::Paths::SetDataFolder(options.data);
    } else if (std::getenv("GAME_DATA_DIR") == nullptr &&
               !engine::Files::Exists(engine::Paths::ExecutableFolder() / "content")) {
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
    }

    std::string error;
    auto backend = engine::SdlBackend::Create(options.window, error);
    if (!backend) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 1;
    }

    engine::Engine engine(*backend);
    game::Player::screenModeHandler = [&backend](bool fullscreen, int width, int height) {
        backend->SetFullScreen(fullscreen);
        if (!fullscreen) backend->SetWindowSize(width, height);
    };
    EnsureProfile();
    app::StartLevel(options.level);
    for (long frame = 0; !engine::Application::IsQuitting(); ++frame) {
        if (options.frames > 0 && frame >= options.frames) break;
        engine.Frame();
    }
    game::Player::screenModeHandler = nullptr;
    return 0;
}
