// A small level for the tests of houses, units and the work cycle: a level file with a straight
// path of points 200 units apart and nothing else, objects added from the game's templates
// through the object registry, the shipped action table, a fresh profile, and a camera for
// touches. Frames are a sixtieth of a second.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/LevelRecords.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/objects/House.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/templates/Templates.h"
#include "game/units/FigureAnimator.h"
#include "game/units/PathGraph.h"
#include "game/units/Unit.h"
#include "support/TempDir.h"

namespace testsupport {

class UnitTestLevel {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr float kSpacing = 200.0f;

    explicit UnitTestLevel(int points = 6) : engine_(kFrameTime) {
        engine::Random::InitState(42);
        engine::Paths::SetSaveFolder(saves_.path());
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.SetCurrentLevel(1);
        player.resourcesHave.Clear();
        game::RegisterTemplates();
        game::AudioManager::I()->playedSounds.clear();

        auto* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0.0f, 0.0f, -2000.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(384.0f);

        // The level file holds the path only; the tests add their objects one by one.
        std::string points_json, joints_json;
        for (int id = 1; id <= points; ++id) {
            if (id > 1) points_json += ",";
            points_json += "{\"id\":" + std::to_string(id) +
                           ",\"pos_x\":" + std::to_string(kSpacing * static_cast<float>(id - 1)) +
                           ",\"pos_y\":0}";
            if (id > 1) {
                if (id > 2) joints_json += ",";
                joints_json += "{\"id\":" + std::to_string(id - 1) +
                               ",\"point_id01\":" + std::to_string(id - 1) +
                               ",\"point_id02\":" + std::to_string(id) + "}";
            }
        }
        std::filesystem::create_directories(data_.path() / "Levels");
        std::filesystem::create_directories(data_.path() / "Config");
        std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "Config/config.tsv",
                                   data_.path() / "Config/config.tsv");
        std::ofstream(data_.path() / "Levels/level_01.txt")
            << "{\"path_points\":[" << points_json << "],\"path_joints\":[" << joints_json << "]}";
        engine::Paths::SetDataFolder(data_.path());
        game::ObjectsDataManager::I();
        game::LevelDataManager::I();
        Step();  // the action table and the level load in the first frame
        game::AppTimer::I()->SetGameTimeScale(1.0f);
    }
    ~UnitTestLevel() { engine::Paths::ResetOverrides(); }
    UnitTestLevel(const UnitTestLevel&) = delete;
    UnitTestLevel& operator=(const UnitTestLevel&) = delete;

    // An object of the kind on the path point, made and registered as a level file's would be.
    template <class T = game::BaseMapObject>
    T* Add(game::ObjectType type, int point, int info1 = 0, int info3 = 0, int info2 = 0) {
        game::LDObject record;
        record.id = nextId_++;
        record.type = static_cast<int>(type);
        record.pos_x = kSpacing * static_cast<float>(point - 1);
        record.object_pointId = point;
        record.additionalInfo_1 = info1;
        record.additionalInfo_2 = info2;
        record.additionalInfo_3 = info3;
        std::vector<game::LDObject> records{record};
        game::ObjectsManager::I()->LoadData(records);
        return dynamic_cast<T*>(game::ObjectsManager::I()->GetObjectById(record.id));
    }

    // What the action queue does when it starts a job: the busy mark, the crew size, then the
    // house sends its units.
    std::vector<game::Unit*> Send(game::House* house, game::BaseMapObject* target,
                                  game::ActionType action, int units = 1) {
        target->currentAction_passive = action;
        target->neededWorkers = units;
        std::vector<game::Unit*> sent;
        for (int i = 0; i < units; ++i) sent.push_back(house->SendWorker(target, action));
        return sent;
    }

    // Fireman houses of this level make plain units: the bare job cycle, without the fireman's
    // water and horn, for the tests of what every kind shares.
    void UsePlainUnitsForFiremen() {
        engine::Templates::Register("test_plainUnit", [](engine::GameObject& root) {
            auto* unit = root.AddComponent<game::Unit>();
            engine::GameObject* model = engine::GameObject::Create("model");
            model->transform()->SetParent(root.transform(), false);
            unit->modelTransfrom = model->transform();
            unit->animator = model->AddComponent<game::FigureAnimator>();
        });
        game::ObjectsManager::I()->prefab_fireman = "test_plainUnit";
    }

    void Step(int frames = 1) { engine_.Step(frames); }
    void StepSeconds(double seconds) { engine_.StepSeconds(seconds); }
    // Steps until done() holds; the seconds it took, or -1 when maxSeconds passed first.
    double StepUntil(const std::function<bool()>& done, double maxSeconds = 60.0) {
        const int frames = static_cast<int>(maxSeconds / kFrameTime) + 1;
        for (int k = 0; k < frames; ++k) {
            if (done()) return k * kFrameTime;
            engine_.Step();
        }
        return done() ? maxSeconds : -1.0;
    }

    game::ResourcesAmount& Stock() const { return game::Player::I().resourcesHave; }
    engine::HeadlessEngine& Engine() { return engine_; }

private:
    TempDir saves_;
    TempDir data_;
    engine::HeadlessEngine engine_;
    int nextId_ = 1;
};

}  // namespace testsupport
