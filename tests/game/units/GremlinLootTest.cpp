// What the player gets for the pile a gremlin drops: what a unit would have carried home from it,
// whoever put the pile there; never a pile destroyed for nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "game/data/ObjectsDataManager.h"
#include "game/objects/Obstacle.h"
#include "game/units/Gremlin.h"
#include "game/units/Unit.h"
#include "support/StagedLevels.h"

namespace {

using game::ObjectType;
using game::ResourceType;

class GremlinLootTest : public testsupport::StagedLevelTest<> {
protected:
    game::Obstacle* Pile(ObjectType type, ObjectType creator, int amount) {
        auto* go = engine::GameObject::Create("pile");
        auto* pile = go->AddComponent<game::Obstacle>();
        // The amount goes in before Init and the creator after it, so Init can read the amount but
        // cannot know who made the pile.
        pile->additionalInfo_3 = amount;
        pile->Init(type);
        pile->creator = creator;
        return pile;
    }
};

struct LootCase {
    const char* what;
    ObjectType type;
    ObjectType creator;
    // With 0 the pile has no number of its own, as for the sawmill's product, and the loot must
    // still not be empty.
    int amount;
};

TEST_F(GremlinLootTest, TheLootIsWhatAUnitWouldBringHome) {
    Load("", 1);
    const LootCase cases[] = {
        {"a pile the level placed", ObjectType::Res_Wood, ObjectType::Obj_None, 5},
        {"a gem pile the level placed", ObjectType::Res_Gem, ObjectType::Obj_None, 2},
        {"a sawmill's product", ObjectType::Res_Wood, ObjectType::Obj_Sawmill01, 0},
        {"a product pile with its own amount", ObjectType::Res_Food, ObjectType::Obj_Mill01, 4},
    };
    for (const LootCase& c : cases) {
        game::Obstacle* pile = Pile(c.type, c.creator, c.amount);
        const game::ResourcesAmount loot = game::Gremlin::LootOf(*pile);
        // The gremlin's loot is held against what a worker's take action yields for the same pile,
        // so the two cannot drift apart unnoticed.
        EXPECT_EQ(loot.Resources(), game::Unit::RewardOf(pile, game::ActionType::Act_Res_Take,
                                                         ResourceType::Res_Worker)
                                        .Resources())
            << c.what;
        // Two empty results would compare equal above, so this makes sure there is something to
        // compare.
        EXPECT_TRUE(loot.haveResources()) << c.what << " gives nothing";
    }
    // The expected value here is read from the altar rewards, so this pile is checked without
    // going through Unit::RewardOf.
    game::Obstacle* altarPile = Pile(ObjectType::Res_Stone, ObjectType::Obj_Altar, 0);
    EXPECT_EQ(game::Gremlin::LootOf(*altarPile).Resources(),
              game::ObjectsDataManager::I()->GetAltarReward(ObjectType::Res_Stone).Resources())
        << "an altar's pile gives the altar's reward";
}

}  // namespace
