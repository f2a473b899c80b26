// The scenes around the levels, headless: the packaged data, a save folder of the test's own,
// the front end's scenes registered, and taps on their objects through the touch path.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/PrivacyConsent.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/FrontendScenes.h"
#include "support/TempDir.h"

namespace fronttest {

class FrontendTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    FrontendTest() {
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
        engine::Paths::SetSaveFolder(saves.path());
        engine::Prefs::Reload();
        // A player who answered the privacy question earlier (and gave no consent): the
        // menu is free to use. The consent tests ask it again.
        engine::Prefs::SetInt(game::PrivacyPolicyManager::PrivacyAnsweredKey, 1);
        engine::Application::ResetQuit();
        game::Player::I().Load();
        game::AnalyticsManager::ResetRecord();
        game::GUIPanelsParams::ClearCallbacks();
        game::RegisterFrontendScenes();
        // The level itself is not what these tests look at.
        engine::SceneManager::Register("Game_temp", [] { engine::GameObject::Create("Level"); });
    }
    ~FrontendTest() override {
        game::GUIPanelsParams::ClearCallbacks();
        engine::Paths::ResetOverrides();
        engine::Prefs::Reload();
        game::Player::I().Load();
    }

    // A profile of that name, selected and saved.
    static void AddProfile(const std::string& name) {
        game::Player::I().AddPlayer(name);
        game::Player::I().SelectPlayer(name);
    }

    void Enter(std::string_view scene) {
        engine::SceneManager::LoadScene(scene);
        eng.Step(2);
    }
    void Step(int frames = 1) { eng.Step(frames); }
    void StepSeconds(double seconds) { eng.StepSeconds(seconds); }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int k = 0; k < static_cast<int>(seconds / kFrame) + 1; ++k) {
            if (done()) return true;
            eng.Step();
        }
        return done();
    }
    static const std::string& Scene() { return engine::SceneManager::activeSceneName(); }
    bool WaitScene(const std::string& name, double seconds = 10) {
        return StepUntil([&] { return Scene() == name; }, seconds);
    }

    static game::vhWindowManager* Windows() { return game::vhSingleWindowManager::GetWndManager(); }
    static bool Shown(const char* name) {
        game::vhWindowManager* w = Windows();
        if (w == nullptr) return false;
        const game::vhWindow* wnd = w->FindWindow(name);
        for (const auto& r : w->showedWndList)
            if (r == wnd && wnd != nullptr && wnd->IsShowed()) return true;
        return false;
    }
    bool WaitShown(const char* name, double seconds = 3) {
        return StepUntil([&] { return Shown(name); }, seconds);
    }
    bool WaitHidden(const char* name, double seconds = 3) {
        return StepUntil([&] { return !Shown(name); }, seconds);
    }
    template <class W>
    static W* Window(const char* name) {
        return Windows() ? dynamic_cast<W*>(Windows()->FindWindow(name)) : nullptr;
    }

    // A tap on a scene object by its path, through the main camera and the touch path. False
    // when the object is missing or inactive.
    bool Tap(const std::string& path) {
        engine::GameObject* go = engine::Find(path);
        engine::Camera* camera = engine::Camera::main();
        if (!go || !go->activeInHierarchy() || !camera) return false;
        const engine::Vector3 at = camera->WorldToScreenPoint(go->transform()->position());
        eng.Tap({at.x, at.y});
        eng.Step();
        return true;
    }
    void Type(const std::string& text) {
        eng.backend.InjectText(text);
        eng.Step();
    }

    testsupport::TempDir saves;
    engine::LogCapture log;
    engine::HeadlessEngine eng{kFrame};
};

}  // namespace fronttest
