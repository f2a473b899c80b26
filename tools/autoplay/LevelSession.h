// One level scene run headless, as the autoplayer and the level tests drive it: the packaged data
// from a folder, a save folder of the caller's (never the player's own), a fresh profile, the start
// dismissed, taps on map objects by id through the engine's touch and hit-test path, and fixed
// frame steps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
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

class LevelSession {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    LevelSession(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder,
                 std::uint64_t seed = 1234, const std::string& profile = "Tester",
                 int difficulty = 1)
        : engine_(kFrameTime) {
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
    ~LevelSession() { engine::Paths::ResetOverrides(); }
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Loads the level scene for this level and runs its first frame, in which the action table
    // and the level load. True when the level was built.
    bool Load(int level) {
        game::Player::I().SetCurrentLevel(level);
        engine::SceneManager::LoadScene(game::kGameSceneName);
        engine_.Step(2);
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
        const engine::Vector3 at = obj.transform()->position();
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 was = camera->transform()->position();
            camera->transform()->SetPosition({at.x, at.y, was.z});
        }
        return engine_.TapWorld(at);
    }

    void Step(int frames = 1) { engine_.Step(frames); }
    void StepSeconds(double seconds) { engine_.StepSeconds(seconds); }
    // Steps until done() holds or maxSeconds have passed; whether it held.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds / kFrameTime) + 1;
        for (int k = 0; k < frames; ++k) {
            if (done()) return true;
            engine_.Step();
        }
        return done();
    }

    engine::HeadlessEngine& Engine() { return engine_; }

private:
    engine::HeadlessEngine engine_;
};

}  // namespace autoplay
