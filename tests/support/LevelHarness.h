// Runs the level scene headless: a level file and an action table from a data folder, a fresh
// save folder and profile, the start dismissed, taps on map objects by id through the engine's
// touch and hit-test path, fixed frame steps, and reads of the stock, queue, units and tasks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/GameGUIManager.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/House.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/scenes/GameScene.h"
#include "game/templates/Templates.h"
#include "game/units/Unit.h"
#include "support/LevelPrinting.h"
#include "support/TempDir.h"

namespace testsupport {

inline std::filesystem::path FixtureLevels() {
    return std::filesystem::path(GAME_FIXTURES_DIR) / "levels";
}

class LevelHarness {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    explicit LevelHarness(std::filesystem::path dataFolder = FixtureLevels())
        : engine_(kFrameTime) {
        engine::Random::InitState(1234);
        engine::Paths::SetDataFolder(dataFolder);
        engine::Paths::SetSaveFolder(saves_.path());
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        game::RegisterGameScene();
        game::RegisterTemplates();
    }
    ~LevelHarness() { engine::Paths::ResetOverrides(); }
    LevelHarness(const LevelHarness&) = delete;
    LevelHarness& operator=(const LevelHarness&) = delete;

    // Loads the level scene for this level and runs its first frame, in which the action table
    // and the level load. True when the level was built.
    bool Load(int level) {
        game::Player::I().SetCurrentLevel(level);
        engine::SceneManager::LoadScene(game::kGameSceneName);
        engine_.Step(2);
        return game::LevelDataManager::I()->IsLoaded();
    }
    // The player dismisses the start message: game time runs.
    void DismissStart() {
        if (auto* start = engine::FindObjectOfType<game::StartMessage>()) start->Dismiss();
    }
    bool LoadAndStart(int level) {
        if (!Load(level)) return false;
        DismissStart();
        return true;
    }

    game::BaseObject* Object(int id) const { return game::ObjectsManager::I()->GetObjectById(id); }
    game::BaseMapObject* MapObject(int id) const {
        return dynamic_cast<game::BaseMapObject*>(Object(id));
    }

    // A tap on the object: the camera looks at it and touch 0 goes down and up on its position,
    // through the hit test like a player's finger. False when there is no such object.
    bool Tap(int id) {
        game::BaseObject* obj = Object(id);
        if (!obj) return false;
        const engine::Vector3 at = obj->transform()->position();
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

    game::ResourcesAmount& Stock() const { return game::Player::I().resourcesHave; }
    game::ActionsQueueManager& Queue() const { return *game::ActionsQueueManager::I(); }
    game::TaskManager& Tasks() const { return *game::TaskManager::I(); }
    game::ActionPanelsManager& Panels() const { return *game::ActionPanelsManager::I(); }
    game::AudioManager& Audio() const { return *game::AudioManager::I(); }
    // The units out of their houses (at home they are switched off).
    std::vector<game::Unit*> Units() const { return engine::FindObjectsOfType<game::Unit>(); }
    // Every unit of the level's houses, at home or out.
    std::vector<game::Unit*> AllUnits() const {
        std::vector<game::Unit*> units;
        for (const auto& house : game::ObjectsManager::I()->housesList) {
            if (!house) continue;
            for (const auto& unit : house->workers) {
                if (unit) units.push_back(unit.Get());
            }
        }
        return units;
    }
    bool Idle() const { return Queue().actionsQueue.empty() && Queue().actionsInProgress.empty(); }

    engine::HeadlessEngine& Engine() { return engine_; }

private:
    TempDir saves_;
    engine::HeadlessEngine engine_;
};

}  // namespace testsupport
