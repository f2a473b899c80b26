// One level scene run headless, as the autoplayer and the level tests drive it: the packaged data
// from a folder, a save folder of the caller's (never the player's own), a fresh profile, the start
// dismissed, taps on map objects by id through the engine's touch and hit-test path, and fixed
// frame steps. A session can also play in an engine it is given, a window's say, that its caller
// has set up.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/objects/BaseObject.h"
#include "game/rules/ObjectsManager.h"
#include "game/scenes/GameScene.h"
#include "game/templates/Templates.h"

namespace autoplay {

// What a session runs its frames and its touches through.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    virtual void Step() = 0;
    // The game time a frame lasts.
    virtual double FrameTime() const = 0;
    // Touch 0 goes down at the screen point (y up from the bottom) in one frame and comes up in
    // the next; both frames run.
    virtual void Tap(engine::Vector2 screenPoint) = 0;
};

// The session's own engine on the headless backend.
class HeadlessDriver final : public FrameDriver {
public:
    explicit HeadlessDriver(double frameTime) : engine(frameTime) {}
    void Step() override { engine.Step(); }
    double FrameTime() const override { return engine.backend.frameTime(); }
    void Tap(engine::Vector2 screenPoint) override { engine.Tap(screenPoint); }
    engine::HeadlessEngine engine;
};

class LevelSession {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    LevelSession(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder,
                 std::uint64_t seed = 1234, const std::string& profile = "Tester",
                 int difficulty = 1)
        : own_(std::make_unique<HeadlessDriver>(kFrameTime)), driver_(*own_) {
        engine::Random::InitState(seed);
        engine::Paths::SetDataFolder(dataFolder);
        engine::Paths::SetSaveFolder(saveFolder);
        game::Player& player = game::Player::I();
        player.Load();
        // Without a profile name the profiles are left to the front end's own windows.
        if (!profile.empty()) {
            player.AddPlayer(profile);
            player.SelectPlayer(profile);
            // 0 easy (no timer), 1 normal, 2 hard (every star limit shorter by the hard delta).
            player.SelectedPlayerData().complexity = difficulty;
        }
        game::RegisterGameScene();
        game::RegisterTemplates();
    }
    // Plays in the engine behind the driver, whose data, save, profile and scenes the caller
    // has set up.
    explicit LevelSession(FrameDriver& driver) : driver_(driver) {}
    ~LevelSession() {
        if (own_) engine::Paths::ResetOverrides();
    }
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Loads the level scene for this level and runs its first frame, in which the action table
    // and the level load. True when the level was built.
    bool Load(int level) {
        game::Player::I().SetCurrentLevel(level);
        engine::SceneManager::LoadScene(game::kGameSceneName);
        Step(2);
        return game::LevelDataManager::I()->IsLoaded();
    }
    // The player dismisses the start message: game time runs. Once the start message is a
    // window, its button is pressed here.
    void DismissStart() {
        if (auto* start = engine::FindObjectOfType<game::StartMessage>()) start->Dismiss();
    }
    bool LoadAndStart(int level) {
        if (!Load(level)) return false;
        DismissStart();
        return true;
    }

    game::BaseObject* Object(int id) const { return game::ObjectsManager::I()->GetObjectById(id); }

    // A tap on the object: the camera looks at it and touch 0 goes down and up on its position,
    // through the hit test like a player's finger. False when there is no such object.
    bool Tap(int id) {
        game::BaseObject* obj = Object(id);
        return obj && TapObject(*obj);
    }
    // The same for any object on the map, the walkers too, which have no level id.
    bool TapObject(const game::BaseObject& obj) {
        if (!obj.gameObject()->activeInHierarchy()) return false;
        engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) {
            engine::Log::Error("TapObject: no camera to tap through");
            return false;
        }
        const engine::Vector3 at = obj.transform()->position();
        const engine::Vector3 was = camera->transform()->position();
        camera->transform()->SetPosition({at.x, at.y, was.z});
        TapScreen(camera->WorldToScreenPoint(at).xy());
        return true;
    }
    // Touch 0 down and up at a screen point; both frames run.
    void TapScreen(engine::Vector2 screenPoint) { driver_.Tap(screenPoint); }

    void Step(int frames = 1) {
        for (int k = 0; k < frames; ++k) driver_.Step();
    }
    double FrameTime() const { return driver_.FrameTime(); }
    // As many frames as it takes for their times to add up to seconds.
    void StepSeconds(double seconds) {
        Step(engine::HeadlessEngine::FramesFor(seconds, FrameTime()));
    }
    // Steps until done() holds or maxSeconds have passed; whether it held.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds / FrameTime()) + 1;
        for (int k = 0; k < frames; ++k) {
            if (done()) return true;
            driver_.Step();
        }
        return done();
    }

    // The session's own headless engine; only a session that made its own has one.
    engine::HeadlessEngine& Engine() {
        if (!own_) {
            engine::Log::Error("LevelSession: a session in a given engine has no headless one");
            std::abort();
        }
        return own_->engine;
    }

private:
    std::unique_ptr<HeadlessDriver> own_;
    FrameDriver& driver_;
};

}  // namespace autoplay
