// Makes the walkthrough guide's pictures: each level as it starts, drawn offscreen by the game
// itself with the interface hidden, as a full-size picture and a thumbnail. A level the data
// folder does not hold yet gets a labelled placeholder, so the guide has all its pictures and a
// new level's file is picked up by the next build.
//
//   guide_shots --data DIR --art DIR --out DIR
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/LevelOnScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/frontend/Guide.h"

namespace fs = std::filesystem;

namespace {

// The size the game draws at. The saved pictures are scaled down from it; 1366/768 is 1.7786 and
// 960/540 is 1.7778, so filling the whole target distorts the picture by less than a tenth of a
// percent.
constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr int kFullWidth = 960;
constexpr int kFullHeight = 540;
constexpr int kThumbWidth = 256;
constexpr int kThumbHeight = 144;
// With the fixed frame time of 1/30 s set in main, 300 frames give a level ten seconds of game
// time to load.
constexpr int kMaxLoadFrames = 300;
// Frames after the load, so the ground's pre-render and the objects' looks are in.
constexpr int kSettleFrames = 20;

// Owns one SDL surface and frees it at the end of the scope. It may hold null when SDL could not
// create the surface, so users test s first.
struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(SDL_Surface* surface) : s(surface) {}
    ~Surface() {
        if (s != nullptr) SDL_FreeSurface(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

bool SaveScaled(SDL_Surface* source, int width, int height, const fs::path& path) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (out.s == nullptr) return false;
    // A surface with alpha is blended by default. Without blending the pixels are copied as they
    // are, alpha included, and not mixed with the empty target.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(source, nullptr, out.s, nullptr) != 0) return false;
    return IMG_SavePNG(out.s, path.c_str()) == 0;
}

bool SavePictures(SDL_Surface* picture, const fs::path& out, int level) {
    const fs::path full = out / game::GuidePictures::Screenshot(level);
    const fs::path thumb = out / game::GuidePictures::Thumbnail(level);
    // The thumbnail is tried only after the full picture was written, and the pair counts as saved
    // only when both succeed.
    const bool ok = SaveScaled(picture, kFullWidth, kFullHeight, full) &&
                    SaveScaled(picture, kThumbWidth, kThumbHeight, thumb);
    if (!ok)
        std::fprintf(stderr, "guide_shots: cannot write %s (%s)\n", full.c_str(), SDL_GetError());
    return ok;
}

// A dark picture that names the level, for a level not made yet.
bool SavePlaceholder(const fs::path& out, int level, TTF_Font* font) {
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (picture.s == nullptr) return false;
    SDL_FillRect(picture.s, nullptr, SDL_MapRGBA(picture.s->format, 52, 70, 48, 255));
    // Leaves a 40-pixel border of the darker colour on each side: the inner field is 1286 by 688.
    SDL_Rect inner{40, 40, kWidth - 80, kHeight - 80};
    SDL_FillRect(picture.s, &inner, SDL_MapRGBA(picture.s->format, 72, 96, 64, 255));
    // Without a font the placeholder is still saved, just without its label, so a missing font
    // file does not cost the guide a picture.
    if (font != nullptr) {
        const std::string text = "Level " + std::to_string(level);
        if (SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), {235, 230, 210, 255})) {
            // Centres the label: one 300 pixels wide starts at (1366 - 300) / 2 = 533.
            SDL_Rect at{(kWidth - label->w) / 2, (kHeight - label->h) / 2, label->w, label->h};
            SDL_BlitSurface(label, nullptr, picture.s, &at);
            SDL_FreeSurface(label);
        }
    }
    return SavePictures(picture.s, out, level);
}

// The level's start as the player first sees it, without the interface over it.
bool SaveLevel(engine::Engine& engine, engine::SdlBackend& backend, const fs::path& out,
               int level) {
    app::StartLevel(level);
    int frames = 0;
    // Loading advances with the frames, so they are run until the level is in or the limit is
    // reached. Inited is asked first because I() is used only once the manager exists.
    while (frames++ < kMaxLoadFrames &&
           !(game::LevelDataManager::Inited() && game::LevelDataManager::I()->IsLoaded())) {
        engine.Frame();
    }
    if (!game::LevelDataManager::Inited() || !game::LevelDataManager::I()->IsLoaded()) {
        std::fprintf(stderr, "guide_shots: level %d did not load\n", level);
        return false;
    }
    for (int k = 0; k < kSettleFrames; ++k) {
        // Looked up again before each frame, so an interface object that appears or is replaced
        // while the level settles is hidden too.
        if (engine::GameObject* gui = engine::Find("GUI")) gui->SetActive(false);
        engine.Frame();
    }
    // The request has to come before the frame it is meant for; the next Frame draws the picture
    // that LastCapture then returns.
    backend.RequestCapture();
    engine.Frame();
    const engine::SdlImage& image = backend.LastCapture();
    if (image.empty()) return false;
    // The surface points straight into the image's pixels without copying them, so image must
    // outlive it, and freeing the surface leaves the pixels alone. A row is width * 4 bytes, 5464
    // for 1366 pixels.
    Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                       image.width, image.height, 32,
                                                       image.width * 4, SDL_PIXELFORMAT_RGBA32));
    return picture.s != nullptr && SavePictures(picture.s, out, level);
}

int Usage() {
    std::fprintf(stderr, "usage: guide_shots --data DIR --art DIR --out DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path data, art, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--data") {
            data = argv[i + 1];
        } else if (a == "--art") {
            art = argv[i + 1];
        } else if (a == "--out") {
            out = argv[i + 1];
        } else {
            return Usage();
        }
    }
    if (data.empty() || out.empty()) return Usage();
    // Drawn unseen with the software renderer, which draws the same on every machine.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL reads these variables when it starts up, so they are set before the backend is created.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::error_code ec;
    fs::create_directories(out / "Guide", ec);
    const fs::path saves =
        fs::temp_directory_path() / ("guide_shots_" + std::to_string(::getpid()));
    fs::create_directories(saves, ec);
    engine::Paths::SetDataFolder(data);
    if (!art.empty()) engine::Paths::SetGeneratedDataFolder(art);
    engine::Paths::SetSaveFolder(saves);

    engine::SdlOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.audio = false;
    options.fixedFrameTime = 1.0 / 30.0;
    std::string error;
    // A null backend is not fatal: no engine is made below, and each level gets a placeholder.
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::Create(options, error);
    if (!backend)
        std::fprintf(stderr, "guide_shots: no renderer (%s); placeholders only\n", error.c_str());
    if (TTF_WasInit() == 0) TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 72);

    int drawn = 0, placeholders = 0;
    {
        // The engine is built on the backend by reference. This inner block ends its life before
        // backend.reset() below.
        std::unique_ptr<engine::Engine> engine;
        if (backend) {
            engine = std::make_unique<engine::Engine>(*backend);
            game::Player& player = game::Player::I();
            // The save folder is new for this run, so a player has to be added and selected before
            // a level can be started.
            player.Load();
            player.AddPlayer("Guide");
            player.SelectPlayer("Guide");
        }
        for (int level = 1; level <= game::GuidePictures::kLevels; ++level) {
            char name[32];
            std::snprintf(name, sizeof name, "level_%02d.txt", level);
            const bool exists = fs::exists(data / "Levels" / name);
            // A level that exists but fails to load or save falls through to the placeholder
            // branch.
            if (exists && engine && SaveLevel(*engine, *backend, out, level)) {
                ++drawn;
            } else if (SavePlaceholder(out, level, font)) {
                ++placeholders;
            }
        }
    }
    if (font != nullptr) TTF_CloseFont(font);
    backend.reset();
    fs::remove_all(saves, ec);
    std::printf("guide_shots: %d levels drawn, %d placeholders, under %s\n", drawn, placeholders,
                (out / "Guide").c_str());
    // A placeholder counts as a result; the status is 1 only when some level got neither kind of
    // picture.
    return drawn + placeholders == game::GuidePictures::kLevels ? 0 : 1;
}
