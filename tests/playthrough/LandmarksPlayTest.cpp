// Landmarks restored through a player's taps: each is put right by the job its tap orders, shows
// its restored look and what comes with it, and a guardian paired with it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/objects/Landmarks.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/GameLogicManager.h"
#include "support/StagedLevels.h"
#include "toolkit/Sprite.h"

namespace {

using OT = game::ObjectType;

// Object ids given to OnArm when a level is staged, and used again to tap or look up the object.
constexpr int kLandmark = 2;
constexpr int kGuardian = 3;

// One row is one run of the test below: what to place, how it must look before and after its job,
// and what must appear or leave with it.
struct LandmarkCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    OT type;
    // Handed to OnArm. Only the lantern's row sets it: 1 places the lantern broken, 0 places it
    // whole.
    int info1;
    int pair;  // additionalInfo_2 of the landmark and its guardian
    // Where a kind has numbered looks, the number is the pair value: pair 4 gives beehive_4 and
    // beehive_4_destroy.
    const char* brokenLook;
    const char* restoredLook;
    OT guardian;            // Obj_None: none
    const char* shownPart;  // a child shown once restored; empty: none
};

// The tower and the castle keep one look throughout, so for them the shown part is the visible
// sign of the repair. The wharf and the fish net have only their look.
const LandmarkCase kCases[] = {
    {"BeehiveAndItsBees", OT::Obj_Behives, 0, 4, "beehive_4_destroy", "beehive_4", OT::Obst_Bees,
     "bees"},
    {"MagicLampAndItsIfrit", OT::Obj_MagicLamp, 0, 2, "magiclamp_2_destroy", "magiclamp_2",
     OT::Obst_Ifrit, "glow"},
    {"Statue", OT::Obj_Statue, 0, 0, "statue_broken", "statue", OT::Obj_None, "signal"},
    {"StandingStones", OT::Obj_Stoneheadge, 0, 3, "stonehenge_part_3_broken",
     "stonehenge_part_3_norm", OT::Obj_None, "sparkles"},
    {"TowerChangesNoLookButLightsItsSignal", OT::Obj_Tower, 0, 0, "tower", "tower", OT::Obj_None,
     "signal"},
    {"Wharf", OT::Obj_Wharf, 0, 0, "port_broken", "port", OT::Obj_None, ""},
    {"FishNet", OT::Obj_FishNet, 0, 0, "fish_net_broken", "fish_net", OT::Obj_None, ""},
    {"Castle", OT::Obj_Castle, 0, 0, "castle", "castle", OT::Obj_None, "particles"},
    {"BrokenLantern", OT::kObject_Obj_Lantern01, 1, 0, "lantern_destroyed", "lantern", OT::Obj_None,
     "glow"},
};

// SetUp stages a fresh level for each row, so a test body starts with the broken landmark, and its
// guardian if it has one, already in place.
class LandmarkPlay : public testsupport::StagedLevelTest<::testing::TestWithParam<LandmarkCase>> {
protected:
    void SetUp() override {
        const LandmarkCase& c = GetParam();
        std::string objects =
            testsupport::OnArm(0, kLandmark, static_cast<int>(c.type), c.info1, c.pair);
        // The guardian stands on the next arm with the landmark's own pair value, which is what
        // ties the two together.
        if (c.guardian != OT::Obj_None) {
            objects += testsupport::OnArm(1, kGuardian, static_cast<int>(c.guardian), 0, c.pair);
        }
        Load(objects, 2);
    }
    // Finds a child of the landmark by name, also while it is inactive, which the check before the
    // repair relies on. Null means there is no such child. The landmark itself must still be on
    // the level.
    engine::GameObject* Part(const char* name) {
        engine::Transform* part = level->Object(kLandmark)->transform()->Find(name);
        return part ? part->gameObject() : nullptr;
    }
};

TEST_P(LandmarkPlay, ABuildJobRestoresItAndSendsItsGuardianOff) {
    const LandmarkCase& c = GetParam();
    // Capturing starts after SetUp, so the error check at the end covers the job, not the loading.
    engine::LogCapture log;
    game::BaseObject* landmark = level->Object(kLandmark);
    ASSERT_NE(landmark, nullptr);
    EXPECT_EQ(landmark->spriteName, c.brokenLook);
    if (c.shownPart[0] != '\0') {
        ASSERT_NE(Part(c.shownPart), nullptr);
        EXPECT_FALSE(Part(c.shownPart)->activeSelf());
    }
    auto* logic = game::GameLogicManager::I();
    EXPECT_EQ(logic->GetAvailableAction(landmark, false), game::ActionType::Act_Obj_Build);
    // Kept as a value, so it stays as it was when the tap lowers the stock.
    const game::ResourcesAmount before = level->Stock();
    ASSERT_TRUE(level->Tap(kLandmark));
    EXPECT_FALSE(level->Idle());
    // The cost is taken when the job is ordered, not when it is done. The three are summed so that
    // one check fits every row, whichever of them a kind charges.
    EXPECT_LT(level->Stock().wood() + level->Stock().stone() + level->Stock().gem(),
              before.wood() + before.stone() + before.gem());
    ASSERT_TRUE(testsupport::Settle(*level));
    level->StepSeconds(2.0);  // the hive's bees come out 1.5 s later

    EXPECT_EQ(landmark->spriteName, c.restoredLook);
    EXPECT_EQ(logic->GetAvailableAction(landmark, false), game::ActionType::Act_None);
    if (c.shownPart[0] != '\0') {
        EXPECT_TRUE(Part(c.shownPart)->activeSelf());
    }
    // Not every kind in the table need derive from Landmark; one that does not is judged by its
    // look, its part and its action alone.
    if (auto* restorable = dynamic_cast<game::Landmark*>(landmark)) {
        EXPECT_TRUE(restorable->isRestore);
    }
    if (c.guardian != OT::Obj_None) {
        // A null lookup means the guardian has left the level, not merely been hidden.
        EXPECT_EQ(level->Object(kGuardian), nullptr) << "the guardian stays";
    }
    ExpectNoErrors(log);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LandmarkPlay, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LandmarkPlayTest : public testsupport::StagedLevelTest<> {
protected:
    // Counts how often one clip was played, so a test can tell a single play from a repeated one.
    int Sounds(game::AudioClipId id) {
        const auto& played = level->Audio().playedSounds;
        return static_cast<int>(std::count(played.begin(), played.end(), id));
    }
};

TEST_F(LandmarkPlayTest, ALanternPlacedWholeGlowsFromTheStartAndOffersNothing) {
    // The last argument of OnArm is 0 here, where the broken lantern of the table has 1.
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::kObject_Obj_Lantern01), 0), 1);
    auto* lantern = dynamic_cast<game::Lantern*>(level->Object(2));
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->spriteName, "lantern");
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(lantern, false),
              game::ActionType::Act_None);
    toolkit::Sprite* glow = lantern->shinwSprite.Get();
    ASSERT_NE(glow, nullptr);
    // Up to 1 in about two seconds and down again, paused or not.
    float highest = 0.0f;
    // The glow swings up and down, so one reading proves little. The frames run past the top, and
    // the highest value and the final one together show both the rise and the fall.
    for (int frame = 0; frame < 150; ++frame) {
        level->Step();
        highest = std::max(highest, glow->color().a);
    }
    EXPECT_GE(highest, 1.0f);
    EXPECT_LT(glow->color().a, 1.0f);
}

TEST_F(LandmarkPlayTest, ABarnIsRebuiltInTwoFiremanJobsAndItsGeeseLeaveWhenItIsFull) {
    // A fireman house and a well: both barn jobs are water jobs. The task asks for more than this
    // one barn: a finished level stops the game clock, and a fireman stays busy until it has
    // walked home.
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_Barn), 0, 3) +
             testsupport::OnArm(1, 3, static_cast<int>(OT::Obst_Geese), 1, 3) +
             testsupport::OnArm(2, 4, static_cast<int>(OT::Obj_FiremanHouse01)) +
             testsupport::OnArm(3, 5, static_cast<int>(OT::Obj_WaterColumn)),
         4, R"([{"task_type": 101, "task_amount": 2}])");
    auto* barn = dynamic_cast<game::Barn*>(level->Object(2));
    ASSERT_NE(barn, nullptr);
    // Asserted before the effects are indexed. The second one shows while the barn is broken, the
    // first one after the first job.
    ASSERT_EQ(barn->effects.size(), 2u);
    EXPECT_EQ(barn->spriteName, "barn_3_destroy");
    EXPECT_TRUE(barn->effects[1]->activeSelf());

    ASSERT_TRUE(level->Tap(2));
    ASSERT_TRUE(testsupport::Settle(*level));
    EXPECT_EQ(barn->state, game::Barn::State::mid);
    EXPECT_EQ(barn->spriteName, "barn_3_destroy");  // the first job only swaps the effects
    EXPECT_TRUE(barn->effects[0]->activeSelf());
    EXPECT_FALSE(barn->effects[1]->activeSelf());
    EXPECT_NE(level->Object(3), nullptr);
    // The half-done barn does not count for the task, and its geese are still there; both change
    // only with the second job.
    EXPECT_EQ(level->Tasks().taskHaveAmount[0], 0);

    ASSERT_TRUE(level->Tap(2));
    ASSERT_TRUE(testsupport::Settle(*level));
    // Gives the geese time to leave after the job has settled.
    level->StepSeconds(1.0);
    EXPECT_EQ(barn->state, game::Barn::State::full);
    EXPECT_TRUE(barn->isRestore);
    EXPECT_EQ(barn->spriteName, "barn_3");
    EXPECT_FALSE(barn->effects[0]->activeSelf());
    EXPECT_EQ(level->Object(3), nullptr);
    EXPECT_EQ(Sounds(game::AudioClipId::angry_guse), 1);
    // One barn of the two asked for, so the level is still running.
    EXPECT_EQ(level->Tasks().taskHaveAmount[0], 1);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(barn, false),
              game::ActionType::Act_None);
}

TEST_F(LandmarkPlayTest, ABarnWithoutAUsableWellIsRefusedWithTheNoWellPanel) {
    // The fireman house is there, so the well is the one thing missing and the refusal must name
    // it.
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_Barn), 0, 3) +
             testsupport::OnArm(1, 3, static_cast<int>(OT::Obj_FiremanHouse01)),
         2);
    ASSERT_TRUE(level->Tap(2));
    // A refused tap must leave no job in the queue.
    EXPECT_TRUE(level->Idle());
    ASSERT_FALSE(level->Panels().shownPanels.empty());
    EXPECT_EQ(level->Panels().shownPanels.back().kind,
              game::ActionPanelsManager::PanelKind::NoWell);
}

TEST_F(LandmarkPlayTest, TheBeehivesBeesComeOutOnGameTime) {
    Load(testsupport::OnArm(0, 2, static_cast<int>(OT::Obj_Behives), 0, 1), 1);
    auto* hive = dynamic_cast<game::Beehives*>(level->Object(2));
    // Restored directly, without a tap or a worker, so the bees' delay starts at a known moment.
    hive->Restore();
    EXPECT_EQ(hive->spriteName, "beehive_1");
    // With game time stopped, 3 seconds of frames, twice the 1.5-second delay, must not bring the
    // bees out.
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    level->StepSeconds(3.0);
    EXPECT_FALSE(hive->bees->activeSelf());
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    // 1.4 seconds stay just under the delay; the 0.2 that follow make 1.6 and pass it. Time
    // counted during the stop would have brought the bees out already.
    level->StepSeconds(1.4);
    EXPECT_FALSE(hive->bees->activeSelf());
    level->StepSeconds(0.2);
    EXPECT_TRUE(hive->bees->activeSelf());
}

}  // namespace
