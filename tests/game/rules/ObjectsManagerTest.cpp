// The object registry: templates by kind, the lists it keeps, reachability, healthy units, and the
// results of finished work.
#include <gtest/gtest.h>

#include "game/objects/House.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"
#include "support/LevelHarness.h"

namespace {

using game::ActionType;
using game::ObjectType;
using game::ResourceType;
using testsupport::LevelHarness;

// GoogleTest builds a new fixture, and with it a new harness, for each test. Every test loads a
// level before it calls Registry(), whose reference comes straight from the singleton pointer
// without a null check.
class ObjectsManagerTest : public ::testing::Test {
protected:
    game::ObjectsManager& Registry() { return *game::ObjectsManager::I(); }
    static game::ResourcesAmount Workers(int n) {
        game::ResourcesAmount amount;
        amount.Setworker(n);
        return amount;
    }

    LevelHarness level;
};

TEST_F(ObjectsManagerTest, TemplatesAreChosenByKindWithLevelledListsAndAFallback) {
    ASSERT_TRUE(level.Load(1));
    game::ObjectsManager& registry = Registry();
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_House02), "prefabs_houses2");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_Mine03), "prefabs_mines3");
    // A stone and a gem share the obstacle template, so the template name alone does not tell the
    // two kinds apart.
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obst_Stone02), "prefab_obstacle");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Res_Gem), "prefab_obstacle");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_BuildingPlace), "prefab_buildingArea");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obst_Troll2), "prefab_troll2");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_uniqobjquest_q7), "prefab_uniqobjquest_q7");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_uniqobjquest_q22), "prefab_uniqobjquest_q22");
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_chest06_hiding_place),
              "prefab_chest06_hiding_place");
    // Obj_None stands for a kind without a template of its own: the lookup answers with the base
    // object, not with an empty name.
    EXPECT_EQ(registry.GetPrefab(ObjectType::Obj_None), "prefab_baseObject");
}

TEST_F(ObjectsManagerTest, LoadingRegistersEveryObjectWithItsRecordAndHousesWithTheirUnits) {
    ASSERT_TRUE(level.Load(1));
    game::ObjectsManager& registry = Registry();
    EXPECT_EQ(registry.objectsList.size(), 6u);
    ASSERT_EQ(registry.housesList.size(), 1u);
    game::BaseObject* site = level.Object(4);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->additionalInfo_1, 2);
    ASSERT_TRUE(site->ObjectPathPoint());
    EXPECT_EQ(site->ObjectPathPoint()->PointID(), 5);
    EXPECT_EQ(site->transform()->parent(), registry.transform());
    EXPECT_EQ(level.Stock().worker(), 1) << "the house entered its unit";
}

TEST_F(ObjectsManagerTest, AHouseReachesItselfAndReachableHousesCountByLevel) {
    ASSERT_TRUE(level.Load(3));
    game::ObjectsManager& registry = Registry();
    game::BaseObject* house = level.Object(1);
    // A house asked for the way to itself gets a real entry, a path of one point and length 1,
    // rather than an empty path. Callers can therefore treat an empty list as "no house can reach
    // this".
    auto self = registry.GetHousesWithPathesTo(house, nullptr, false);
    ASSERT_EQ(self.size(), 1u);
    EXPECT_EQ(self.front().first.length, 1.0f);
    EXPECT_EQ(self.front().first.Count(), 1);
    game::BaseObject* pile = level.Object(2);
    // The need is weighed against what the reachable houses supply, here two units: 2 is met, 3 is
    // not.
    EXPECT_TRUE(registry.PathExists(pile, Workers(2)));
    EXPECT_FALSE(registry.PathExists(pile, Workers(3)));
    // Healthy units: one needed wants one, two or more want two.
    EXPECT_TRUE(registry.EnoughHealthWorkers(pile, Workers(3)));
    // One of the two units is now ill. A need of 1 wants one healthy unit and passes; a need of 2
    // wants two and fails, short by 2 - 1 = 1. Before the illness even a need of 3 passed, because
    // the wish stops at two.
    dynamic_cast<game::House*>(house)->SetDisease();
    EXPECT_TRUE(registry.EnoughHealthWorkers(pile, Workers(1)));
    EXPECT_FALSE(registry.EnoughHealthWorkers(pile, Workers(2)));
    EXPECT_EQ(registry.NeedHealthWorkersList(pile, Workers(2)).worker(), 1);
}

TEST_F(ObjectsManagerTest, NoPathMeansNoHouse) {
    ASSERT_TRUE(level.Load(2));
    EXPECT_TRUE(Registry().GetHousesWithPathesTo(level.Object(2), nullptr, false).empty());
    EXPECT_FALSE(Registry().PathExists(level.Object(2), Workers(1)));
}

TEST_F(ObjectsManagerTest, ASiteBecomesItsBuildingInPlaceAndADemolishedOneASiteAgain) {
    ASSERT_TRUE(level.LoadAndStart(1));
    game::ObjectsManager& registry = Registry();
    auto* site = level.MapObject(4);
    // These marker values are set on the site before the work ends, so that finding them on the
    // house shows they were carried over.
    site->additionalInfo_2 = 7;
    site->additionalInfo_3 = 9;
    site->spawnPoint = {1.0f, 2.0f, 3.0f};
    // The path point is copied now because the site is replaced below; after that the old pointer
    // serves only for a comparison of addresses.
    const auto point = site->ObjectPathPoint();
    const int built = game::Player::I().WorkerFullCount();
    int created = 0, destroyed = 0;
    // The counters are attached after the level has loaded, so the objects created by loading are
    // not in them.
    game::GameLogicManager::I()->event_afterObjectCreated.Add(
        [&](game::BaseObject*) { ++created; });
    game::GameLogicManager::I()->event_beforeObjectDestroyed.Add(
        [&](game::BaseObject*) { ++destroyed; });

    // The result of the work is applied directly, without a worker's trip. The object has to be
    // looked up again by its id, since id 4 now belongs to a different object.
    registry.HandleWorkFinished(site, ActionType::Act_Obj_Build);
    auto* house = level.MapObject(4);
    ASSERT_NE(house, nullptr);
    EXPECT_NE(house, site);
    EXPECT_EQ(house->GetObjectType(), ObjectType::Obj_House01);
    EXPECT_EQ(house->ObjectPathPoint(), point);
    EXPECT_EQ(house->additionalInfo_2, 7);
    EXPECT_EQ(house->additionalInfo_3, 9);
    EXPECT_EQ(house->spawnPoint.y, 2.0f);
    EXPECT_EQ(registry.housesList.size(), 2u);
    EXPECT_EQ(game::Player::I().WorkerFullCount(), built + 1);
    EXPECT_EQ(level.Stock().worker(), 2);
    EXPECT_EQ(created, 1);

    registry.HandleWorkFinished(house, ActionType::Act_Obj_Demolish);
    level.Step();
    game::BaseObject* again = level.Object(4);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetObjectType(), ObjectType::Obj_BuildingPlace);
    EXPECT_EQ(again->ObjectPathPoint(), point);
    EXPECT_EQ(registry.housesList.size(), 1u);
    // This is the total over both steps. As the demolition accounts for the one event, turning the
    // site into a house raised none.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(created, 1) << "demolishing raises only the destroyed event";
}

TEST_F(ObjectsManagerTest, ClearingEmptiesTheListsAndLeavesNoUnitsInTheStock) {
    ASSERT_TRUE(level.Load(1));
    // An entry is put in by hand, so that the check on this list cannot pass merely because
    // nothing was ever in it.
    Registry().hallsList.emplace_back(level.MapObject(2));
    // Loading level 1 put one worker into the stock; clearing has to take it out again, or the
    // next level would start with one too many.
    game::LevelDataManager::I()->ClearLevel();
    EXPECT_TRUE(Registry().objectsList.empty());
    EXPECT_TRUE(Registry().hallsList.empty()) << "no destroyed hall is found through the list";
    EXPECT_TRUE(Registry().housesList.empty());
    EXPECT_EQ(level.Stock().worker(), 0);
}

}  // namespace
