// A small level for the tests of houses, units and the work cycle: a straight path of points 200
// units apart, objects made from the game's templates through the object registry, the shipped
// action table, a fresh profile, and a camera for touches. Frames are a sixtieth of a second.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelRecords.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/objects/House.h"
#include "game/rules/ObjectsManager.h"
#include "game/templates/Templates.h"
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
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
        engine::Paths::SetSaveFolder(saves_.path());
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.SetCurrentLevel(1);
        player.resourcesHave.Clear();
        game::RegisterTemplates();

        auto* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0.0f, 0.0f, -2000.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(384.0f);

        std::vector<game::LDPathPoint> pathPoints;
        std::vector<game::LDPathJoint> joints;
        for (int id = 1; id <= points; ++id) {
            game::LDPathPoint p;
            p.id = id;
            p.pos_x = kSpacing * static_cast<float>(id - 1);
            pathPoints.push_back(p);
            if (id > 1) {
                game::LDPathJoint j;
                j.id = id - 1;
                j.point_id01 = id - 1;
                j.point_id02 = id;
                joints.push_back(j);
            }
        }
        game::PathGraph::I()->LoadData(pathPoints, joints);
        game::ObjectsDataManager::I();
        game::AppTimer::I()->SetGameTimeScale(1.0f);
        Step();  // the action table loads in its first frame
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
    engine::HeadlessEngine engine_;
    int nextId_ = 1;
};

}  // namespace testsupport
