// Costs and rewards per action and object kind, and the action a tapped object offers.
#include <string>

#include "game/data/ActionTableText.h"
#include "game/data/LevelDataManager.h"
#include "game/data/ObjectsDataManager.h"
#include "game/objects/QuestObject.h"
#include "game/rules/GameLogicManager.h"
#include "support/LevelRulesTest.h"

namespace {

using game::ActionType;
using game::ObjectType;
using game::ResourcesAmount;
using game::ResourceType;

// Loads a two-row action table into the shared objects data, then asks the logic singleton what an
// action costs, what it yields and which action an object offers. Objects come from the base
// fixture's MakeObject, and expected amounts are built by Slots and compared whole, so a stray
// slot counts as much as a missing one. Some answers also depend on shared state, namely the
// player's current level and the level's start condition. A test sets that state before it asks.
class ActionCostsTest : public rules_test::RulesTest {
protected:
    ActionCostsTest() {
        using game::testing::ActionRow;
        // The last pair of each row is the reward the first test reads back: {12, "5"} in the wood
        // row gives 5 wood, {13, "3"} in the stone row gives 3 stone.
        game::ObjectsDataManager::I()->LoadConfigText(game::testing::ActionTable({
            ActionRow("act_gather_wood", {{2, "1"}, {10, "2"}, {12, "5"}}),
            ActionRow("act_remove_stone01", {{2, "1"}, {10, "2"}, {13, "3"}}),
        }));
    }
    // Default member initialisers run before the constructor body, so the singleton must already
    // be there once the base fixture is built.
    game::GameLogicManager& logic = *game::GameLogicManager::I();
};

// Writes just the listed slots over a default amount, so Slots({}) is the default amount and
// stands for "nothing" in these tests. If a slot is listed twice, the later value stays.
ResourcesAmount Slots(std::initializer_list<std::pair<ResourceType, int>> slots) {
    ResourcesAmount amount;
    for (const auto& [slot, value] : slots) amount[slot] = value;
    return amount;
}

TEST_F(ActionCostsTest, TableRowsGiveTheCostAndTheRewardOfPilesAndObstacles) {
    auto* wood = MakeObject(ObjectType::Res_Wood);
    EXPECT_EQ(logic.GetResourcesAmountForAction(ActionType::Act_Res_Take, wood),
              Slots({{ResourceType::Res_Worker, 1}}));
    EXPECT_EQ(logic.GetReward(ActionType::Act_Res_Take, wood),
              Slots({{ResourceType::Res_Wood, 5}}));
    auto* stone = MakeObject(ObjectType::Obst_Stone01);
    EXPECT_EQ(logic.GetReward(ActionType::Act_Obst_Remove, stone),
              Slots({{ResourceType::Res_Stone, 3}}));
}

// Work costs one worker even for the farm and the statue, which have no row in the fixture's
// table.
TEST_F(ActionCostsTest, WorkCostsOneWorkerAnywhereAndWorkerQueriesLeaveTheTableAlone) {
    for (ObjectType type : {ObjectType::Obj_Farm01, ObjectType::Res_Wood, ObjectType::Obj_Statue}) {
        EXPECT_EQ(logic.GetResourcesAmountForAction(ActionType::Act_Obj_Work, MakeObject(type)),
                  Slots({{ResourceType::Res_Worker, 1}}));
    }
    // Plain auto takes a copy, so the later comparison is with the table as it stood before the
    // worker query and not with itself.
    const auto table = game::ObjectsDataManager::I()->acts_costs();
    auto* wood = MakeObject(ObjectType::Res_Wood);
    ResourcesAmount workers = logic.GetWorkersAmountForAction(wood, ActionType::Act_Res_Take);
    workers[ResourceType::Res_Worker] = 9;
    EXPECT_EQ(game::ObjectsDataManager::I()->acts_costs(), table);
    EXPECT_EQ(logic.GetWorkersAmountForAction(wood, ActionType::Act_Res_Take).worker(), 1);
}

// One row of the cost table below: the two infos go into MakeObject, the level becomes the
// player's current level, and cost is the full expected amount.
struct Banded {
    ObjectType type;
    ActionType action;
    int info1;
    int info2;
    int level;
    ResourcesAmount cost;
};

TEST_F(ActionCostsTest, BandedObjectsCostByTheirLevelParameter) {
    using R = ResourceType;
    // The bear is banded by info1 and the chests by info2. On level 1 a bear with 5 needs it55,
    // with 1500 it47, and with 5000 the cost is empty. On level 19 the same 5 needs both items and
    // 5000 needs it47, so neither the parameter nor the level settles the cost alone.
    const Banded cases[] = {
        {ObjectType::Obst_Bear, ActionType::Act_Obst_Remove, 5, 0, 1,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it55, 1}})},
        {ObjectType::Obst_Bear, ActionType::Act_Obst_Remove, 1500, 0, 1,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it47, 1}})},
        {ObjectType::Obst_Bear, ActionType::Act_Obst_Remove, 5000, 0, 1, Slots({})},
        {ObjectType::Obst_Bear, ActionType::Act_Obst_Remove, 5, 0, 19,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it55, 1}, {R::Res_inv_it47, 1}})},
        {ObjectType::Obst_Bear, ActionType::Act_Obst_Remove, 5000, 0, 19,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it47, 1}})},
        {ObjectType::Obj_chest06_hiding_place, ActionType::Acr_Obj_Enable, 0, 1500, 1, Slots({})},
        {ObjectType::Obj_chest06_hiding_place, ActionType::Acr_Obj_Enable, 0, 2500, 1,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it18, 1}})},
        {ObjectType::Obj_chest08_mechanism, ActionType::Acr_Obj_Enable, 0, -3, 1,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it34, 4}, {R::Res_inv_it32, 1}})},
        {ObjectType::Obj_chest08_mechanism, ActionType::Acr_Obj_Enable, 0, 1000, 1,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it34, 4}})},
        {ObjectType::Obj_chest013_pond, ActionType::Acr_Obj_Enable, 0, 1999, 1,
         Slots({{R::Res_Worker, 1}, {R::Res_inv_it70, 1}})},
    };
    for (const Banded& c : cases) {
        // Set before the object is made and asked, because the same bear costs differently on
        // levels 1 and 19.
        game::Player::I().SetCurrentLevel(c.level);
        auto* obj = MakeObject(c.type, c.info1, c.info2);
        EXPECT_EQ(logic.GetResourcesAmountForAction(c.action, obj), c.cost)
            << game::EnumName(c.type) << " " << c.info1 << "/" << c.info2 << " on level "
            << c.level;
    }
}

TEST_F(ActionCostsTest, UpgradesYieldNothingButTheFixedQuestRewards) {
    game::Player::I().SetCurrentLevel(24);
    EXPECT_EQ(logic.GetReward(ActionType::Act_Obj_Upgrade,
                              MakeObject<game::BaseBuilding>(ObjectType::Obj_House01)),
              Slots({}));
    // The same quest object pays by level: it36 on level 24 here and it68 on level 3 below, while
    // the house upgrade yields nothing.
    EXPECT_EQ(logic.GetReward(ActionType::Act_Obj_Upgrade,
                              MakeObject<game::QuestObject>(ObjectType::Obj_uniqobjquest_q8)),
              Slots({{ResourceType::Res_inv_it36, 1}}));
    game::Player::I().SetCurrentLevel(3);
    EXPECT_EQ(logic.GetReward(ActionType::Act_Obj_Upgrade,
                              MakeObject<game::QuestObject>(ObjectType::Obj_uniqobjquest_q8)),
              Slots({{ResourceType::Res_inv_it68, 1}}));
    EXPECT_EQ(
        logic.GetReward(ActionType::Act_Obj_Build, MakeObject(ObjectType::kObject_Enemy_Gremlin)),
        Slots({}));
}

TEST_F(ActionCostsTest, TheOfferedActionFollowsKindLevelAndTheBusyMark) {
    // A limit of 2 lets the first-level house offer its upgrade but stops the second-level one. It
    // is in place before the houses are made.
    game::LevelDataManager::I()->levelData.start_condition.house01 = 2;
    auto* obstacle = MakeObject(ObjectType::Obst_Wood02);
    auto* pile = MakeObject(ObjectType::Res_Stone);
    auto* site = MakeObject(ObjectType::Obj_BuildingPlace);
    auto* house1 = MakeObject<game::BaseBuilding>(ObjectType::Obj_House01);
    auto* house2 = MakeObject<game::BaseBuilding>(ObjectType::Obj_House02);
    auto* statue = MakeObject<game::BaseBuilding>(ObjectType::Obj_Statue);
    EXPECT_EQ(logic.GetAvailableAction(obstacle, false), ActionType::Act_Obst_Remove);
    EXPECT_EQ(logic.GetAvailableAction(pile, false), ActionType::Act_Res_Take);
    EXPECT_EQ(logic.GetAvailableAction(site, false), ActionType::Act_Obj_Build);
    EXPECT_EQ(logic.GetAvailableAction(house1, false), ActionType::Act_Obj_Upgrade);
    // The start condition allows no third level here.
    EXPECT_EQ(logic.GetAvailableAction(house2, false), ActionType::Act_None);
    EXPECT_EQ(logic.GetAvailableAction(statue, false), ActionType::Act_None);
    EXPECT_EQ(logic.GetAvailableAction(MakeObject(ObjectType::kObject_Enemy_Gremlin), false),
              ActionType::Act_Obj_Demolish);
    // The mark hides the action from a query made with false, while a query made with true still
    // gets it. That is how a caller can learn what a busy object would offer.
    pile->currentAction_passive = ActionType::Act_Res_Take;
    EXPECT_EQ(logic.GetAvailableAction(pile, false), ActionType::Act_None);
    EXPECT_EQ(logic.GetAvailableAction(pile, true), ActionType::Act_Res_Take);
}

}  // namespace
