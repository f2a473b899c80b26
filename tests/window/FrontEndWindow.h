// The front end in a full-size window, as a player meets it: the packaged data and the art made
// at build time, a save folder of the test's own, the scenes registered, and clicks of the mouse
// where an object shows, frames run until something holds, screenshots by name.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "WindowTestSupport.h"
#include "app/LevelOnScreen.h"
#include "engine/Application.h"
#include "engine/Locales.h"
#include "engine/SceneManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/FrontendScenes.h"
#include "support/TempDir.h"
#include "toolkit/SpriteCollection.h"

namespace windowtest {

template <class Base = ::testing::Test>
class FrontEndWindow : public Base {
protected:
    static constexpr int kWidth = 1366;
    static constexpr int kHeight = 768;
    static constexpr double kFrame = 1.0 / 30.0;

    ~FrontEndWindow() override {
        engine.reset();
        backend.reset();
        toolkit::SpriteCollection::ClearCache();
        engine::Paths::ResetOverrides();
        engine::Application::ResetQuit();
        engine::Locales::Reset();
    }

    bool Open() {
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
        engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
        engine::Paths::SetSaveFolder(saves.path());
        engine::Locales::Reset();
        backend = OpenWindow(kWidth, kHeight, kFrame);
        if (!backend) return false;
        engine = std::make_unique<engine::Engine>(*backend);
        game::Player::I().Load();
        game::RegisterFrontendScenes();
        app::RegisterScenes();
        return true;
    }
    void Frames(int n) { windowtest::RunFrames(*engine, n); }
    bool Until(const std::function<bool()>& done, double seconds) {
        return windowtest::RunUntil(*engine, done, seconds, kFrame);
    }
    static const std::string& Scene() { return engine::SceneManager::activeSceneName(); }
    bool WaitScene(const char* name, double seconds = 15) {
        return Until([&] { return Scene() == name; }, seconds);
    }
    static bool Shown(const char* window) {
        game::vhWindowManager* w = game::vhSingleWindowManager::GetWndManager();
        const game::vhWindow* wnd = w ? w->FindWindow(window) : nullptr;
        if (wnd == nullptr || wnd->IsAnimatePlaying()) return false;
        for (const auto& shown : w->showedWndList)
            if (shown == wnd) return true;
        return false;
    }
    bool WaitShown(const char* window) {
        return Until([&] { return Shown(window); }, 5);
    }
    // A click with the mouse where the object shows, through the camera that draws it (the
    // level's interface camera, else the main camera).
    bool Click(const std::string& path) {
        engine::GameObject* go = engine::Find(path);
        engine::GameObject* gui = engine::Find("GUI Camera");
        const engine::Camera* camera =
            gui ? gui->GetComponent<engine::Camera>() : engine::Camera::main();
        if (!go || !go->activeInHierarchy() || !camera) {
            ADD_FAILURE() << "cannot click " << path;
            return false;
        }
        ClickAt(camera->WorldToScreenPoint(go->transform()->position()));
        return true;
    }
    // From the meta map: the first level's spot, Play, and the level up to its goal window.
    bool PlayFirstLevelFromTheMap() {
        if (!Click("MetaMap/Map1/Level1") || !Click("MetaMap/BottomPanel/ButtonPlay")) return false;
        if (!WaitScene("Game_temp", 20)) return false;
        const bool loaded = Until(
            [] {
                return game::LevelDataManager::Inited() && game::LevelDataManager::I()->IsLoaded();
            },
            5);
        return loaded && WaitShown("StartPanel");
    }
    void ClickAt(engine::Vector3 screen) {
        const int x = static_cast<int>(std::lround(screen.x));
        const int y = kHeight - static_cast<int>(std::lround(screen.y));
        for (const bool down : {true, false}) {
            PushMouseButton(down, x, y);
            Frames(1);
        }
    }
    void TypeText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
        Frames(2);
    }
    void Shot(const std::string& name) {
        backend->RequestCapture();
        Frames(1);
        backend->LastCapture().SavePng(ScreenshotFolder() / (name + ".png"));
    }

    testsupport::TempDir saves;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace windowtest
