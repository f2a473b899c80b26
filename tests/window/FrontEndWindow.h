// The front end in a full-size window, as a player meets it: the packaged data and the art made
// at build time, a save folder of the test's own, the scenes registered, and clicks of the mouse
// where an object shows, frames run until something holds, screenshots by name.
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
#include "game/objects/BaseObject.h"
#include "game/objects/House.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/scenes/FrontendScenes.h"
#include "game/units/Unit.h"
#include "support/TempDir.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TouchItem.h"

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
    // Clicks on the map objects by level id, each when the level is ready for it as the
    // autoplayer waited (no job waiting, a unit free, the price in stock, a way there); a click the
    // level turned down, the window's frames running at their own pace, is made again a little
    // later. False when the level never got ready.
    bool PlayTaps(const std::vector<int>& taps) {
        auto* tasks = game::TaskManager::I();
        for (const int id : taps) {
            game::BaseObject* obj = game::ObjectsManager::I()->GetObjectById(id);
            if (obj == nullptr) continue;
            for (int attempt = 0; attempt < kClickAttempts; ++attempt) {
                const bool ready = Until(
                    [obj] {
                        if (!game::ActionsQueueManager::I()->actionsQueue.empty()) return false;
                        game::GameLogicManager& logic = *game::GameLogicManager::I();
                        const game::ActionType action = logic.GetAvailableAction(obj, false);
                        const game::ResourcesAmount price =
                            logic.GetResourcesAmountForAction(action, obj);
                        if (!game::Player::I().resourcesHave.IsEnoughResources(price, false))
                            return false;
                        // The way there may still be closed by an obstacle being cleared.
                        if (action != game::ActionType::Act_None &&
                            (!logic.PathExists(action, obj) ||
                             !logic.EnoughHealthWorkers(action, obj)))
                            return false;
                        for (const auto& house : game::ObjectsManager::I()->housesList)
                            if (house && house->haveFreeWorkers()) return true;
                        return false;
                    },
                    120);
                if (!ready) {
                    tapProblem = "object " + std::to_string(id) + " never got ready";
                    return false;
                }
                // The map is larger than the window: the view moves to the object first, as
                // the autoplayer's own taps do.
                engine::Camera* camera = engine::Camera::main();
                const engine::Vector3 at = obj->transform()->position();
                const engine::Vector3 was = camera->transform()->position();
                camera->transform()->SetPosition({at.x, at.y, was.z});
                ClickAt(camera->WorldToScreenPoint(at));
                if (tasks->IsCompleted() || game::ActionsQueueManager::I()->HasActionFor(obj))
                    break;
                game::GameLogicManager::I()->ResetSelectedObject();
                Frames(60);
            }
            if (tasks->IsCompleted()) break;
        }
        return true;
    }
    static constexpr int kClickAttempts = 5;
    std::string tapProblem;  // why PlayTaps gave up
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

    // The packaged data the window reads; a test may point it elsewhere before Open.
    std::filesystem::path dataFolder = GAME_CONTENT_DIR;
    testsupport::TempDir saves;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace windowtest
