// Chests opened through a player's taps: each kind is opened by a worker, its products land as
// piles that workers carry home, and the pipe and the wood automat do what only they do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/rules/GameLogicManager.h"
#include "support/StagedLevels.h"

namespace {

using game::ChestProduct;
using OT = game::ObjectType;
using RT = game::ResourceType;

// Id under which the kinds' test places its chest; the ids of the piles it drops must come out
// higher.
constexpr int kChest = 2;

// One kind of chest with what it is set up with and what must come out. In the rows, info2 holds
// the first product as kind times 1000 plus amount (2030 gives 30 stone, 1015 gives 15 wood, 3003
// gives 3 gems), and info3 holds the second as item number times 1000 (12000 gives inv_it12). Zero
// in either means that product is absent.
struct ChestCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    OT type;
    int info2;
    int info3;
    RT costItem;  // the item the opening costs, given to the player first; Res_Food: none
    const char* openedLook;
    OT firstPile;  // Obj_None: no first product
    int firstAmount;
    OT secondPile;  // Obj_None: no second product
    // Stock slots the two products end up in. Where a product is absent the slot holds Res_Food as
    // a filler and is never read, because the checks look at firstPile and secondPile first.
    RT firstSlot;
    RT secondSlot;
};

// The opened look is spelled out in each row because it can't always be built from the type's
// name: foliage with a second product becomes "pond", the pipe shows its closed look, and chest013
// shows the look of chest011.
const ChestCase kCases[] = {
    {"SimpleChest", OT::Obj_chest01_simplechest, 2030, 0, RT::Res_Food, "chest01_simplechest_open",
     OT::Res_Stone, 30, OT::Obj_None, RT::Res_Stone, RT::Res_Food},
    {"ChestInChains", OT::Obj_chest02_chestinchains, 1050, 5000, RT::Res_Food,
     "chest02_chestinchains_open", OT::Res_Wood, 50, OT::Res_inv_it5, RT::Res_Wood,
     RT::Res_inv_it5},
    {"Padlock", OT::Obj_chest03_chestpadlock, 3003, 0, RT::Res_Food, "chest03_chestpadlock_open",
     OT::Res_Gem, 3, OT::Obj_None, RT::Res_Gem, RT::Res_Food},
    {"BoxWithAnItemOnly", OT::Obj_chest04_box, 0, 12000, RT::Res_Food, "chest04_box_open",
     OT::Obj_None, 0, OT::Res_inv_it12, RT::Res_Food, RT::Res_inv_it12},
    {"FoliageWithASecondProductTurnsIntoAPond", OT::Obj_chest05_pilefoliage, 1010, 7000,
     RT::Res_Food, "pond", OT::Res_Wood, 10, OT::Res_inv_it7, RT::Res_Wood, RT::Res_inv_it7},
    {"HidingPlace", OT::Obj_chest06_hiding_place, 2020, 0, RT::Res_inv_it18,
     "chest06_hiding_place_open", OT::Res_Stone, 20, OT::Obj_None, RT::Res_Stone, RT::Res_Food},
    {"Nest", OT::Obj_chest07_nest, 0, 5000, RT::Res_Food, "chest07_nest_open", OT::Obj_None, 0,
     OT::Res_inv_it5, RT::Res_Food, RT::Res_inv_it5},
    {"RustyMechanism", OT::Obj_chest08_mechanism, 2010, 0, RT::Res_inv_it32,
     "chest08_mechanism_open", OT::Res_Stone, 10, OT::Obj_None, RT::Res_Stone, RT::Res_Food},
    {"Pipe", OT::Obj_chest09_pipe, 1020, 0, RT::Res_Food, "chest09_pipe_closed", OT::Res_Wood, 20,
     OT::Obj_None, RT::Res_Wood, RT::Res_Food},
    {"Pond", OT::Obj_chest011_pond, 3002, 0, RT::Res_Food, "chest011_pond_open", OT::Res_Gem, 2,
     OT::Obj_None, RT::Res_Gem, RT::Res_Food},
    {"IvyCoveredChest", OT::Obj_chest012_closed, 1015, 0, RT::Res_Food, "chest012_closed_open",
     OT::Res_Wood, 15, OT::Obj_None, RT::Res_Wood, RT::Res_Food},
    {"SecondPond", OT::Obj_chest013_pond, 2010, 0, RT::Res_inv_it21, "chest011_pond_open",
     OT::Res_Stone, 10, OT::Obj_None, RT::Res_Stone, RT::Res_Food},
};

class ChestKindPlay : public testsupport::StagedLevelTest<::testing::TestWithParam<ChestCase>> {
protected:
    void SetUp() override {
        const ChestCase& c = GetParam();
        Load(testsupport::OnArm(0, kChest, static_cast<int>(c.type), 0, c.info2, c.info3), 1);
        // Without the item in stock the opening could not be paid for. It is added here, ahead of
        // the snapshot the test takes, so the later comparisons start from a stock that includes
        // it.
        if (c.costItem != RT::Res_Food) level->Stock()[c.costItem] += 1;
    }

    // The piles lying in the chest, by kind.
    std::vector<game::Obstacle*> Piles(ChestProduct* chest) {
        // Only direct children of the chest count, and those without an Obstacle, such as parts of
        // its look, are passed over. The result is a snapshot that does not follow later changes.
        std::vector<game::Obstacle*> piles;
        for (int i = 0; i < chest->transform()->childCount(); ++i) {
            engine::GameObject* child = chest->transform()->GetChild(i)->gameObject();
            if (auto* pile = child->GetComponent<game::Obstacle>()) piles.push_back(pile);
        }
        return piles;
    }
};

// Taps the chest, waits for its piles, then taps each pile and compares the stock with the one
// before the opening.
TEST_P(ChestKindPlay, AWorkerOpensItAndItsProductsAreCarriedHome) {
    const ChestCase& c = GetParam();
    engine::LogCapture log;
    auto* chest = dynamic_cast<ChestProduct*>(level->Object(kChest));
    ASSERT_NE(chest, nullptr);
    const game::ResourcesAmount before = level->Stock();
    ASSERT_TRUE(level->Tap(kChest));
    // The task may still be waiting or already be with a worker, so both lists are added up; one
    // tap must make exactly one task.
    EXPECT_EQ(level->Queue().actionsQueue.size() + level->Queue().actionsInProgress.size(), 1u);
    // Each comparison adds 0 or 1: ChestInChains expects 1 + 1 = 2 piles, Nest 0 + 1 = 1.
    const int expected = (c.firstPile != OT::Obj_None) + (c.secondPile != OT::Obj_None);
    // Both conditions are needed: the level can be idle before the piles have landed, and the
    // piles can lie there while a worker is still busy.
    ASSERT_TRUE(level->StepUntil(
        [&] { return static_cast<int>(Piles(chest).size()) == expected && level->Idle(); }, 30.0));
    EXPECT_EQ(chest->state, ChestProduct::State::empty);
    EXPECT_EQ(chest->spriteName, c.openedLook);
    // An opened chest offers nothing more.
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(chest, false),
              game::ActionType::Act_None);

    // The list is taken once, so piles leaving the chest as they are carried home do not disturb
    // the loop.
    for (game::Obstacle* pile : Piles(chest)) {
        EXPECT_EQ(pile->creator, c.type);
        EXPECT_GT(pile->ObjectID(), kChest);
        if (pile->GetObjectType() == c.firstPile) {
            EXPECT_TRUE(pile->isCreatebyChest);
            EXPECT_EQ(pile->additionalInfo_3, c.firstAmount);
        } else {
            EXPECT_EQ(pile->GetObjectType(), c.secondPile);
        }
        ASSERT_TRUE(level->Tap(pile->ObjectID()));
        ASSERT_TRUE(testsupport::Settle(*level));
    }
    EXPECT_TRUE(Piles(chest).empty());
    if (c.firstPile != OT::Obj_None) {
        EXPECT_EQ(level->Stock()[c.firstSlot], before[c.firstSlot] + c.firstAmount);
    }
    // A second product is always a single item, hence the fixed one where the first product has an
    // amount.
    if (c.secondPile != OT::Obj_None) {
        EXPECT_EQ(level->Stock()[c.secondSlot], before[c.secondSlot] + 1);
    }
    ExpectNoErrors(log);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChestKindPlay, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ChestPlayTest : public testsupport::StagedLevelTest<> {
protected:
    // Null when the object with this id is not a chest.
    ChestProduct* Chest(int id) { return dynamic_cast<ChestProduct*>(level->Object(id)); }
    // A quest object of the kind, listed by the registry like a level's own.
    game::QuestObject* Quest(OT type, int id) {
        engine::GameObject* go = engine::GameObject::Create("quest");
        auto* quest = go->AddComponent<game::QuestObject>();
        quest->SetObjectID(id);
        quest->SetObjectType(type);
        // Code that goes through the registry's list finds the quest only through this entry;
        // creating the object alone does not list it.
        game::ObjectsManager::I()->objectsList.emplace_back(quest);
        return quest;
    }
};

TEST_F(ChestPlayTest, APipeOpenedWhileThePauseLastsTurnsOneValveAndUnlocksTheHidingPlace) {
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_chest09_pipe), 0, 1020) +
             testsupport::OnArm(1, 3, static_cast<int>(OT::Obj_chest06_hiding_place), 0, 1010),
         2);
    ChestProduct* hidingPlace = Chest(3);
    // True means locked here; opening the pipe has to clear it.
    ASSERT_TRUE(hidingPlace->isConditionVar2);
    // Locked, the hiding place offers nothing to a tap.
    ASSERT_TRUE(level->Tap(3));
    EXPECT_TRUE(level->Idle());
    game::QuestObject* valves = Quest(OT::Obj_uniqobjquest_q22, 90);

    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // The state is set directly, so no worker is needed while the clock stands.
    Chest(2)->SetState(ChestProduct::State::empty);
    level->Step(60);
    // Sixty frames in the opened state must still count one valve, not one per frame.
    EXPECT_EQ(valves->countValve, 1);
    EXPECT_FALSE(hidingPlace->isConditionVar2);
    // The hiding place was set up with 1010, so zero shows that unlocking also takes away its
    // first product.
    EXPECT_EQ(hidingPlace->additionalInfo_2, 0);
    EXPECT_EQ(Chest(2)->product.Get(), nullptr);  // nothing flies while the clock stands

    game::AppTimer::I()->SetGameTimeScale(1.0f);
    ASSERT_TRUE(level->StepUntil([this] { return Chest(2)->product.Get() != nullptr; }, 2.0));
    level->Step(60);
    // The product appearing after the pause must not turn the valve a second time.
    EXPECT_EQ(valves->countValve, 1);
}

TEST_F(ChestPlayTest, TheWoodAutomatGivesItsItemAtEachOpeningAndClosesAgain) {
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_chest010_woodautomat), 0, 1010, 9000),
         1);
    ChestProduct* automat = Chest(2);
    const int items = level->Stock().inv_it9();
    // The second round works only if the first left the automat closed and ready for another tap,
    // so the state is checked each time.
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_TRUE(level->Tap(2));
        ASSERT_TRUE(testsupport::Settle(*level));
        EXPECT_EQ(level->Stock().inv_it9(), items + opening);
        EXPECT_EQ(automat->state, ChestProduct::State::close);
    }
    // The item goes straight into the stock: no pile is left in the automat or among its children.
    EXPECT_EQ(automat->product.Get(), nullptr);
    EXPECT_TRUE(automat->GetComponentsInChildren<game::Obstacle>().empty());
}

TEST_F(ChestPlayTest, ProductIdsComeFromTheRegistrysCounterAndAreNeverHandedOutTwice) {
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_chest02_chestinchains), 0, 1050, 5000) +
             testsupport::OnArm(1, 3, static_cast<int>(OT::Obj_Mill01)),
         2);
    ChestProduct* chest = Chest(2);
    chest->SetState(ChestProduct::State::empty);
    ASSERT_TRUE(level->StepUntil(
        [chest] { return chest->GetComponentsInChildren<game::Obstacle>().size() == 2; }, 3.0));
    // The ids are copied out because the piles themselves are gone once workers have carried them
    // home.
    std::vector<int> ids;
    for (game::Obstacle* pile : chest->GetComponentsInChildren<game::Obstacle>()) {
        ids.push_back(pile->ObjectID());
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    // A pile taken away leaves its id to no later product.
    ASSERT_TRUE(level->Tap(ids[0]));
    ASSERT_TRUE(level->Tap(ids[1]));
    ASSERT_TRUE(testsupport::Settle(*level));
    auto* mill = dynamic_cast<game::ProductionBuilding*>(level->Object(3));
    ASSERT_TRUE(level->StepUntil([mill] { return mill->product.Get() != nullptr; }, 40.0));
    const int millPile = mill->product->ObjectID();
    // Comparing with the larger id rules out reuse: had the piles been 4 and 5, the mill's would
    // have to be 6 or more, though both are free again.
    EXPECT_GT(millPile, std::max(ids[0], ids[1]));
}

}  // namespace

namespace {

// Adds nothing to the staged level; it gives the product chest a suite name of its own.
class ProductChestTest : public testsupport::StagedLevelTest<> {};

// The product chest is opened by a fireman's horn; here the opening is called as the horn calls
// it, and its collection item is made only while the player has not got it yet.
TEST_F(ProductChestTest, TheProductChestDropsItsPileAndANewCollectionItem) {
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_chest_product), 0, 1010, 1000), 1);
    auto* chest = dynamic_cast<ChestProduct*>(level->Object(2));
    ASSERT_NE(chest, nullptr);
    game::GameLogicManager& logic = *game::GameLogicManager::I();
    // Asked while the chest is still closed, since the action and its cost belong to the opening.
    EXPECT_EQ(logic.GetAvailableAction(chest, false), game::ActionType::Acr_Obj_Enable);
    const game::ResourcesAmount cost =
        logic.GetResourcesAmountForAction(game::ActionType::Acr_Obj_Enable, chest);
    EXPECT_EQ(cost.fireman(), 1);
    EXPECT_EQ(cost.food(), 5);
    chest->SetState(ChestProduct::State::empty);
    ASSERT_TRUE(level->StepUntil(
        [chest] { return chest->GetComponentsInChildren<game::Obstacle>().size() == 2; }, 3.0));
    bool anchor = false;
    for (game::Obstacle* pile : chest->GetComponentsInChildren<game::Obstacle>()) {
        // The two piles may come in either order, so it is enough that one of them is the anchor.
        // The kind is read before the tap, while the pile surely exists.
        anchor |= pile->GetObjectType() == OT::Res_coll_anchor;
        ASSERT_TRUE(level->Tap(pile->ObjectID()));
        ASSERT_TRUE(testsupport::Settle(*level));
    }
    EXPECT_TRUE(anchor);
    EXPECT_EQ(level->Stock()[RT::Res_coll_anchor], 1);
    // An absolute amount, so it depends on the staged level's starting stock: 100 wood plus the
    // ten from 1010.
    EXPECT_EQ(level->Stock().wood(), 110);
}

}  // namespace
