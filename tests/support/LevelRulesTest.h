// A small level scene for the rules' unit tests: an engine, a fresh save folder and profile, and
// map objects made by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/Player.h"
#include "game/objects/BaseMapObject.h"
#include "support/LevelPrinting.h"
#include "support/TempDir.h"

namespace rules_test {

class RulesTest : public ::testing::Test {
protected:
    RulesTest() {
        engine::Random::InitState(7);
        engine::Paths::SetDataFolder(std::filesystem::path(GAME_FIXTURES_DIR) / "levels");
        engine::Paths::SetSaveFolder(saves.path());
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.resourcesHave.Clear();
    }
    ~RulesTest() override { engine::Paths::ResetOverrides(); }

    // A bare map object of the kind, with the level parameters given.
    template <class T = game::BaseMapObject>
    T* MakeObject(game::ObjectType type, int info1 = 0, int info2 = 0, int info3 = 0) {
        auto* go = engine::GameObject::Create(std::string(game::EnumName(type)));
        auto* obj = go->AddComponent<T>();
        obj->additionalInfo_1 = info1;
        obj->additionalInfo_2 = info2;
        obj->additionalInfo_3 = info3;
        obj->Init(type);
        return obj;
    }

    testsupport::TempDir saves;
    engine::HeadlessEngine engine;
};

}  // namespace rules_test
