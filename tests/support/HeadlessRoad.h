// The whole game headless, as a player goes through it: the front end's scenes from the splash,
// their buttons tapped through the touch path, and each level, once the front end has loaded its
// scene, played by the autoplayer and left through its finish window.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/FrontendScenes.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace testsupport {

class HeadlessRoad {
public:
    // The packaged data from `data`, the save in `saves`; no profile yet: the front end makes it.
    HeadlessRoad(const std::filesystem::path& data, const std::filesystem::path& saves)
        : session_(data, saves, 1234, "") {
        engine::Prefs::Reload();
        engine::Application::ResetQuit();
        game::GUIPanelsParams::ClearCallbacks();
        game::RegisterFrontendScenes();
    }
    ~HeadlessRoad() { game::GUIPanelsParams::ClearCallbacks(); }
    HeadlessRoad(const HeadlessRoad&) = delete;
    HeadlessRoad& operator=(const HeadlessRoad&) = delete;

    autoplay::AutoPlayer& autoplayer() { return autoplayer_; }
    autoplay::LevelSession& session() { return session_; }

    static const std::string& Scene() { return engine::SceneManager::activeSceneName(); }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        return session_.StepUntil(done, seconds);
    }
    void StepSeconds(double seconds) { session_.StepSeconds(seconds); }
    // Steps through the loader's scene until the named scene is up.
    bool WaitScene(const std::string& name, double seconds = 20) {
        return StepUntil([&] { return Scene() == name; }, seconds);
    }

    static bool Shown(const char* window) {
        game::vhWindowManager* w = game::vhSingleWindowManager::GetWndManager();
        const game::vhWindow* wnd = w ? w->FindWindow(window) : nullptr;
        if (wnd == nullptr || !wnd->IsShowed()) return false;
        for (const auto& shown : w->showedWndList)
            if (shown == wnd) return true;
        return false;
    }
    bool WaitShown(const char* window, double seconds = 5) {
        return StepUntil([&] { return Shown(window); }, seconds);
    }
    bool WaitHidden(const char* window, double seconds = 5) {
        return StepUntil([&] { return !Shown(window); }, seconds);
    }

    // A tap where the scene object shows, through the main camera and the touch path; false when
    // the object is missing or switched off.
    bool Tap(const std::string& path) {
        engine::GameObject* go = engine::Find(path);
        engine::Camera* camera = engine::Camera::main();
        if (!go || !go->activeInHierarchy() || !camera) return false;
        const engine::Vector3 at = camera->WorldToScreenPoint(go->transform()->position());
        session_.TapScreen({at.x, at.y});
        session_.Step();
        return true;
    }
    // A tap in the middle of the screen, which turns a comic's page or skips a splash picture.
    void TapMiddle() {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 at = camera->WorldToScreenPoint(camera->transform()->position());
            session_.TapScreen({at.x, at.y});
        }
        session_.Step();
    }
    void Type(const std::string& text) {
        session_.Engine().backend.InjectText(text);
        session_.Step();
    }

    // Turns the pages of the comic on screen, one tap a little after the other as a reader
    // does, until the comic leaves for the scene after it; that scene, or "" when the comic
    // never left.
    std::string ReadComic(double seconds = 60) {
        const std::string comic = Scene();
        constexpr double kReading = 0.6;
        for (double t = 0.0; t < seconds && Scene() == comic; t += kReading) {
            StepSeconds(kReading);
            if (Scene() == comic) TapMiddle();
        }
        if (Scene() == comic) return "";
        StepUntil([] { return Scene() != game::kLoaderSceneName; }, 20);
        return Scene();
    }

    // From the map: the level's spot, Play, and the front end's way into the level scene (a
    // comic before it, read, when the game shows one there). False when the spot could not be
    // chosen or the level scene did not come up with its level loaded.
    bool StartFromTheMap(int level, std::string* comicOnTheWay = nullptr) {
        const std::string half = level <= kFirstHalfLast ? "Map1" : "Map2";
        if (!Tap("MetaMap/" + half + "/Level" + std::to_string(level))) return false;
        if (game::Player::I().CurrentLevel() != level) return false;
        if (!Tap("MetaMap/BottomPanel/ButtonPlay")) return false;
        StepUntil(
            [] { return Scene() != game::kMetaMapSceneName && Scene() != game::kLoaderSceneName; },
            20);
        if (Scene().rfind("Comics", 0) == 0) {
            if (comicOnTheWay) *comicOnTheWay = Scene();
            ReadComic();
        }
        return WaitLevelLoaded(level);
    }
    // The level scene is up with this level loaded.
    bool WaitLevelLoaded(int level) {
        return WaitScene("Game_temp") &&
               StepUntil(
                   [] {
                       return game::LevelDataManager::Inited() &&
                              game::LevelDataManager::I()->IsLoaded();
                   },
                   5) &&
               game::Player::I().CurrentLevel() == level;
    }

    static constexpr int kFirstHalfLast = 49;

private:
    autoplay::LevelSession session_;
    autoplay::AutoPlayer autoplayer_{session_};
};

}  // namespace testsupport
