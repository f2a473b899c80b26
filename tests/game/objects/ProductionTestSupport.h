// A small level for the tests of producing buildings, trade halls and obstacles: an engine with a
// fixed frame, a fresh save folder and profile, the packaged action table, a straight path of
// points 200 units apart, and map objects made from their real templates under the registry.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/LevelRecords.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/objects/BaseObject.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/templates/ProducerTemplates.h"
#include "game/units/PathGraph.h"
#include "support/TempDir.h"

namespace producers_test {

class ProducersTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;
    static constexpr int kPoints = 6;

    ProducersTest() {
        engine::Random::InitState(42);
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
        engine::Paths::SetSaveFolder(saves.path());
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.SetCurrentLevel(3);
        player.resourcesHave.Clear();
        game::RegisterProducerTemplates();
        // The packaged action table, read when the table's manager starts.
        game::ObjectsDataManager::I();
        engine.Step();
        std::vector<game::LDPathPoint> points;
        std::vector<game::LDPathJoint> joints;
        for (int id = 1; id <= kPoints; ++id) {
            points.push_back({id, 200.0f * static_cast<float>(id - 1), 0.0f});
            if (id > 1) joints.push_back({id, id - 1, id});
        }
        game::PathGraph::I()->LoadData(points, joints);
    }
    ~ProducersTest() override { engine::Paths::ResetOverrides(); }

    static game::PathPointPtr Point(int id) { return game::PathGraph::I()->GetPathPointById(id); }

    // An object of the kind from the registry's template for it, standing at the point, with
    // the level parameters given, initialised and registered as the level loader does.
    template <class T>
    T* Make(game::ObjectType type, int point, int info1 = 0, int info2 = 0, int info3 = 0,
            engine::Vector3 spawn = {}) {
        game::ObjectsManager* registry = game::ObjectsManager::I();
        const game::PathPointPtr at = Point(point);
        engine::GameObject* go = engine::Instantiate(registry->GetPrefab(type),
                                                     at ? at->PointPosition() : engine::Vector3{},
                                                     registry->transform());
        if (!go) return nullptr;
        T* obj = go->GetComponent<T>();
        EXPECT_NE(obj, nullptr) << "template " << registry->GetPrefab(type);
        if (!obj) return nullptr;
        obj->SetObjectID(nextId++);
        obj->additionalInfo_1 = info1;
        obj->additionalInfo_2 = info2;
        obj->additionalInfo_3 = info3;
        obj->spawnPoint = spawn;
        obj->SetObjectPathPoint(at);
        obj->Init(type);
        registry->objectsList.emplace_back(obj);
        return obj;
    }

    std::vector<game::AudioClipId>& Sounds() { return game::AudioManager::I()->playedSounds; }
    int CountSound(game::AudioClipId id) {
        return static_cast<int>(std::count(Sounds().begin(), Sounds().end(), id));
    }
    int CountEffect(game::EffectType type) {
        const auto& made = game::EffectManager::I()->createdEffects;
        return static_cast<int>(std::count(made.begin(), made.end(), type));
    }
    game::ResourcesAmount& Stock() { return game::Player::I().resourcesHave; }

    int nextId = 1;
    testsupport::TempDir saves;
    engine::HeadlessEngine engine{kFrame};
};

}  // namespace producers_test
