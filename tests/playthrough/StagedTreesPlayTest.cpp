// Trees grown through a player's taps: a garden tree from its bed to a grown tree with water a
// fireman brings, a magic tree revived through its four jobs, a dead tree brought back; and the
// refusals and counts on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/objects/StagedObjects.h"
#include "game/rules/GameLogicManager.h"
#include "support/StagedLevels.h"
#include "toolkit/Sprite.h"

namespace {

using OT = game::ObjectType;
using A = game::ActionType;

// The tree's object id in these tests; taps, lookups and the offered action all go by it.
constexpr int kTree = 2;

class StagedTreesPlayTest : public testsupport::StagedLevelTest<> {
protected:
    // The tree on arm 0, a fireman house and a well on the next arms.
    void LoadWithWell(OT type, int info1, int info2, const std::string& tasks, bool well = true) {
        // info2 shows in the grown look: the garden tree given 3 ends as garden_tress_3, the dead
        // tree given 4 as garden_tress_4.
        std::string objects = testsupport::OnArm(0, kTree, static_cast<int>(type), info1, info2) +
                              testsupport::OnArm(1, 3, static_cast<int>(OT::Obj_FiremanHouse01));
        if (well) objects += testsupport::OnArm(2, 4, static_cast<int>(OT::Obj_WaterColumn));
        // The count passed to Load follows the arms filled: 3 with the well, 2 without it.
        Load(objects, well ? 3 : 2, tasks);
    }
    // The answer follows the tree's present stage, so ask for it before the job that changes that
    // stage.
    A Offered() {
        return game::GameLogicManager::I()->GetAvailableAction(level->Object(kTree), false);
    }
    // A tap can succeed and still start nothing, so a busy level right after it is what shows that
    // the job was taken. A failed ASSERT ends only this helper, not the test that called it.
    void Job() {
        ASSERT_TRUE(level->Tap(kTree));
        ASSERT_FALSE(level->Idle()) << "the tap was refused";
        ASSERT_TRUE(testsupport::Settle(*level));
    }
};

TEST_F(StagedTreesPlayTest, AGardenTreeGrowsFromItsBedWithWaterFromTheWell) {
    engine::LogCapture log;
    // plant_tree and gather_inv_it5: the seed the sprout takes is seen by the task.
    LoadWithWell(OT::Obj_GardenTree, 0, 3,
                 R"([{"task_type": 37, "task_amount": 1}, {"task_type": 219, "task_amount": 5}])");
    auto* tree = dynamic_cast<game::GardenTree*>(level->Object(kTree));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->spriteName, "garden_bed_1");
    // The second task follows the stock, not the total gathered: two seeds make it read 2, and
    // planting takes one, so the stock and the task both fall to 1.
    game::ResourcesAmount seed;
    seed.Setinv_it5(2);
    game::Player::I().AddResources(seed, static_cast<const engine::Component*>(nullptr));
    level->Step();
    ASSERT_EQ(level->Tasks().taskHaveAmount[1], 2);
    // The count belongs to the player and not to the level, so it is compared with its value
    // before planting.
    const int grown = game::Player::I().gardentreeFullCount();

    EXPECT_EQ(Offered(), A::Act_Obj_Build);
    Job();
    EXPECT_EQ(tree->state, game::GardenTree::State::sprout);
    EXPECT_EQ(tree->spriteName, "garden_sprout");
    EXPECT_TRUE(tree->bed->activeSelf());
    EXPECT_EQ(level->Stock().inv_it5(), 1);
    EXPECT_EQ(level->Tasks().taskHaveAmount[1], 1);
    EXPECT_EQ(level->Tasks().taskHaveAmount[0], 0);  // a sprout is no tree yet

    EXPECT_EQ(Offered(), A::Act_Obj_Upgrade);
    Job();
    EXPECT_EQ(tree->state, game::GardenTree::State::tree);
    EXPECT_EQ(tree->spriteName, "garden_tress_3");
    EXPECT_EQ(game::Player::I().gardentreeFullCount(), grown + 1);
    EXPECT_EQ(level->Tasks().taskHaveAmount[0], 1);
    EXPECT_EQ(Offered(), A::Act_None);
    ExpectNoErrors(log);
}

TEST_F(StagedTreesPlayTest, WithoutAWellTheSproutIsNotWateredButTheBedIsPlanted) {
    LoadWithWell(OT::Obj_GardenTree, 0, 1, testsupport::kGemTask, false);
    Job();
    // The upgrade is offered even with no well on the map; the want of water comes out only when
    // the tree is tapped.
    ASSERT_EQ(Offered(), A::Act_Obj_Upgrade);
    // Job() would fail here: the tap itself is accepted, but the level stays idle and shows the
    // no-well panel instead.
    ASSERT_TRUE(level->Tap(kTree));
    EXPECT_TRUE(level->Idle());
    ASSERT_FALSE(level->Panels().shownPanels.empty());
    EXPECT_EQ(level->Panels().shownPanels.back().kind,
              game::ActionPanelsManager::PanelKind::NoWell);
}

TEST_F(StagedTreesPlayTest, AMagicTreeIsRevivedThroughItsFourJobs) {
    engine::LogCapture log;
    // The gem task keeps the level running once the tree has counted.
    LoadWithWell(OT::Obj_MagicTree, 0, 0,
                 R"([{"task_type": 321, "task_amount": 1}, {"task_type": 4, "task_amount": 500}])");
    auto* tree = dynamic_cast<game::MagicTree*>(level->Object(kTree));
    ASSERT_NE(tree, nullptr);
    using S = game::MagicTree::State;
    struct Step {
        A offered;
        S reached;
        const char* look;
    };
    // The sprite name changes with the first two jobs only; the crown checked after the loop is a
    // sprite of its own.
    const Step steps[] = {
        {A::Act_Obj_Upgrade, S::stage2, "magic_tree_bed"},
        {A::Acr_Obj_Enable, S::stage3, "magic_tree_sprout"},  // the fireman's water
        {A::Act_Obj_Build, S::stage4, "magic_tree_sprout"},
        {A::Act_Res_Take, S::stage5, "magic_tree_sprout"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Offered(), step.offered) << static_cast<int>(tree->state);
        Job();
        EXPECT_EQ(tree->state, step.reached);
        EXPECT_EQ(tree->spriteName, step.look);
        // The tree is restored and counted by the task after the third job, one before the last.
        if (step.reached == S::stage4) {
            EXPECT_TRUE(tree->isRestore);
            EXPECT_EQ(level->Tasks().taskHaveAmount[0], 1);
        }
    }
    EXPECT_EQ(level->Object(kTree), tree);  // taken from, it stays on the map
    // The crown is found by its place, as child 3 of the tree, so a change in the order of the
    // children breaks this lookup.
    const auto* crown =
        tree->transform()->GetChild(3)->gameObject()->GetComponent<toolkit::Sprite>();
    EXPECT_EQ(crown->spriteName(), "magic_tree_2");
    EXPECT_EQ(Offered(), A::Act_None);
    ExpectNoErrors(log);
}

TEST_F(StagedTreesPlayTest, ADeadTreeStandsGreenAShortWhileAfterItsJob) {
    LoadWithWell(OT::Obj_DeadTree, 2, 4, R"([{"task_type": 45, "task_amount": 1}])", false);
    auto* tree = dynamic_cast<game::DeadTree*>(level->Object(kTree));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->spriteName, "garden_tress_burnen_2");
    ASSERT_TRUE(level->Tap(kTree));
    // The level goes idle before the tree is restored: the leaf particles are on at that moment,
    // and the green look with its flowers follows within a second. A single wait for the end would
    // miss the first phase.
    ASSERT_TRUE(level->StepUntil([this] { return level->Idle(); }, 30.0));
    EXPECT_TRUE(tree->leafParticles->activeSelf());
    ASSERT_TRUE(level->StepUntil([tree] { return tree->isRestored; }, 1.0));
    EXPECT_EQ(tree->spriteName, "garden_tress_4");
    EXPECT_TRUE(tree->sprite_flowers->activeSelf());
    EXPECT_EQ(level->Tasks().taskHaveAmount[0], 1);
    EXPECT_EQ(Offered(), A::Act_None);
}

}  // namespace

namespace {

// Which stages ask for water: without a well only those are refused with the no-well panel.
struct WaterCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    OT type;
    // A number of the type's own State enum, so one value means different things: 1 is the sprout
    // of a garden tree but stage 1 of a magic tree.
    int stage;
    bool needsWater;
};

const WaterCase kWaterCases[] = {
    {"GardenBed", OT::Obj_GardenTree, 0, false},
    {"GardenSprout", OT::Obj_GardenTree, 1, true},
    {"PumpkinBed", OT::Obj_JackLantern, 0, false},
    {"PumpkinSprout", OT::Obj_JackLantern, 1, true},
    {"PumpkinTree", OT::Obj_JackLantern, 2, false},
    {"FirBed", OT::Obj_Christmas_Tree, 0, true},
    {"FirSprout", OT::Obj_Christmas_Tree, 1, false},
    {"ToyBed", OT::Obj_Christmas_Ball, 0, false},
    {"ToySprout", OT::Obj_Christmas_Ball, 1, true},
    {"MagicTreeStage1", OT::Obj_MagicTree, 1, false},
    {"MagicTreeStage2", OT::Obj_MagicTree, 2, true},
    {"NimbusStage1", OT::Obj_NimbusTree, 1, false},
    {"NimbusStage2", OT::Obj_NimbusTree, 2, true},
};

class WaterStage : public testsupport::StagedLevelTest<::testing::TestWithParam<WaterCase>> {};

TEST_P(WaterStage, IsRefusedForWantOfAWellOnlyWhenItNeedsWater) {
    const WaterCase& c = GetParam();
    Load(testsupport::OnArm(0, kTree, static_cast<int>(c.type)) +
             testsupport::OnArm(1, 3, static_cast<int>(OT::Obj_FiremanHouse01)) +
             testsupport::OnArm(2, 4, static_cast<int>(OT::Obj_WizardHouse01)),
         3);
    game::BaseObject* obj = level->Object(kTree);
    // The stage is set directly instead of playing the earlier jobs, and before the tap, since it
    // decides which job the tap asks for. Each class has its own State enum, hence the casts.
    if (auto* seasonal = dynamic_cast<game::SeasonalObject*>(obj)) {
        seasonal->SetState(static_cast<game::SeasonalObject::State>(c.stage));
    } else if (auto* garden = dynamic_cast<game::GardenTree*>(obj)) {
        garden->SetState(static_cast<game::GardenTree::State>(c.stage));
    } else if (auto* tree = dynamic_cast<game::MagicTree*>(obj)) {
        tree->SetState(static_cast<game::MagicTree::State>(c.stage));
    }
    // A pumpkin's own touch item is off; it is selected as its click area selects it.
    if (auto* pumpkin = dynamic_cast<game::JackLantern*>(obj)) {
        pumpkin->HandleOnClick();
    } else {
        ASSERT_TRUE(level->Tap(kTree));
    }
    const auto& panels = level->Panels().shownPanels;
    // Only the last panel shown is looked at, and an empty list means no refusal.
    const bool noWell =
        !panels.empty() && panels.back().kind == game::ActionPanelsManager::PanelKind::NoWell;
    EXPECT_EQ(noWell, c.needsWater);
    if (!c.needsWater) {
        EXPECT_FALSE(level->Idle()) << "the job was refused";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, WaterStage, ::testing::ValuesIn(kWaterCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
