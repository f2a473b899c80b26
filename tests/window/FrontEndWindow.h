// The front end in a full-size window, as a player meets it: the packaged data and the art made
// at build time, a save folder of the test's own, the scenes registered, and clicks of the mouse
// where an object shows, frames run until something holds, screenshots by name. The autoplayer
// can play a level in the window, its taps made as clicks.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "app/LevelOnScreen.h"
#include "engine/Application.h"
#include "engine/Locales.h"
#include "engine/SceneManager.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/Dialogs.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/FrontendScenes.h"
#include "support/TempDir.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TouchItem.h"
#include "tools/autoplay/LevelSession.h"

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
        engine::Paths::SetDataFolder(dataFolder);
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
    // A first start up to a new profile in the menu: the splash's pictures clicked away, the
    // privacy question answered, Profiles -> New, the name typed, OK and OK. Screenshots named
    // `shots` + "1_splash", "2_privacy", "3_menu", "4_new_profile" and "5_profiles".
    bool NewProfileFromTheSplash(const char* name, const std::string& shots) {
        engine::SceneManager::LoadScene(game::kSplashSceneName);
        Frames(3);
        if (Scene() != "Splash") {
            ADD_FAILURE() << "no splash but " << Scene();
            return false;
        }
        Frames(40);
        Shot(shots + "1_splash");
        // Both pictures take a click.
        for (int k = 0; k < 2 && Scene() == "Splash"; ++k) {
            Frames(40);
            if (Scene() == "Splash") ClickAt({kWidth / 2.0f, kHeight / 2.0f, 0.0f});
        }
        if (!WaitScene("MainMenu")) return false;
        Frames(45);
        // A first start asks about privacy before the menu can be used.
        Shot(shots + "2_privacy");
        if (!Click("MainMenu/Privacy/AgeQuestion/Button16OrOver")) return false;
        Frames(2);
        if (!Click("MainMenu/Privacy/Consent/ButtonDecline")) return false;
        Frames(10);
        Shot(shots + "3_menu");
        if (!Click("MainMenu/BottomPanel/ButtonPlayers") || !WaitShown("PlayersPanel") ||
            !Click("MainMenu/Windows/PlayersPanel/ButtonNew") || !WaitShown("NewPlayerPanel"))
            return false;
        TypeText(name);
        Frames(5);
        Shot(shots + "4_new_profile");
        if (!Click("MainMenu/Windows/NewPlayerPanel/ButtonOk") || !WaitShown("PlayersPanel"))
            return false;
        if (game::Player::I().SelectedId() != name) {
            ADD_FAILURE() << "the new profile is not the chosen one";
            return false;
        }
        Shot(shots + "5_profiles");
        if (!Click("MainMenu/Windows/PlayersPanel/ButtonOk")) return false;
        Frames(20);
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
    // The level scene's start as a player clicks through it: the goal window's OK, the story
    // dialog line by line, and the start message's OK unless a click already started the clock.
    bool StartTheLevel() {
        if (!Click("GUI/StartPanel/ButtonOk")) return false;
        const auto story = [] {
            return game::DialogsManager::Inited() && game::DialogsManager::I()->DialogIsActive();
        };
        Until([&] { return story() || Shown("StartMessage"); }, 10);
        for (int line = 0; story() && line < 40; ++line) {
            auto* dialog = dynamic_cast<game::DialogImplementation01*>(
                game::DialogsManager::I()->implementation.Get());
            if (dialog == nullptr) return false;
            dialog->clickZONE->GetComponent<toolkit::TouchItem>()->SimulateClick();
            Frames(2);
        }
        const auto started = [] { return game::AppTimer::I()->gameTimeScale() > 0.0f; };
        if (!Until([&] { return Shown("StartMessage") || started(); }, 5)) return false;
        if (!started() && !Click("GUI/StartMessage/Content/ButtonOk")) return false;
        return Until(started, 5);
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

    // The window's engine as the autoplayer's: its frames, a touch as a click of the mouse, and
    // the screenshot asked for in `pendingShot` taken in the next frame.
    class Driver final : public autoplay::FrameDriver {
    public:
        explicit Driver(FrontEndWindow& window) : window_(window) {}
        void Step() override {
            if (window_.pendingShot.empty()) {
                window_.Frames(1);
                return;
            }
            window_.Shot(window_.pendingShot);
            window_.pendingShot.clear();
        }
        double FrameTime() const override { return kFrame; }
        void Tap(engine::Vector2 at) override { window_.ClickAt({at.x, at.y, 0.0f}); }

    private:
        FrontEndWindow& window_;
    };

    // The packaged data the window reads; a test may point it elsewhere before Open.
    std::filesystem::path dataFolder = GAME_CONTENT_DIR;
    testsupport::TempDir saves;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
    std::string pendingShot;
    Driver driver{*this};
    // A session over the window's engine, for the autoplayer.
    autoplay::LevelSession session{driver};
};

}  // namespace windowtest
