// The level tutorials and the story dialog on the level scene with its frame: when a tutorial is
// made and started, how its steps advance, block and pass taps on, the tutorial switch, the
// scripts' own rules, and the dialog's lines, sides, speakers and close into the start message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFrameSupport.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "game/gui/Dialogs.h"
#include "game/gui/PausePanel.h"
#include "game/gui/TutorialScripts.h"
#include "game/gui/Tutorials.h"
#include "game/objects/House.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/DiseaseUnitManager.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/TutorialHooks.h"
#include "game/scenes/GameScene.h"
#include "game/units/Chest.h"
#include "game/units/Gremlin.h"
#include "game/units/Unit.h"

namespace {

using frametest::FrameTest;
using frametest::LevelSpec;
using game::TutorialImplementation;
using game::TutorialsManager;

// Levels of the tutorial table, and one without a row or story lines.
constexpr int kFirstTrips = 1;
constexpr int kQueueLevel = 13;
constexpr int kGremlinLevel = 6;
constexpr int kWorkBoostLevel = 14;
constexpr int kChestLevel = 16;
constexpr int kNoTutorialLevel = 18;

// The switch is turned on in the constructor, before any level loads. A test that wants it off
// sets it again before it loads the level, since that is when the tutorial is made.
class TutorialsTest : public FrameTest {
protected:
    TutorialsTest() { tutorialOn = true; }

    // The goal window confirmed, the story (if any) read and the start message closed.
    void Open(int level, const LevelSpec& spec = {}) {
        // The windows come in a fixed order and each must be up before its button is tapped. The
        // clock check at the end matters because the tutorials start when the clock first runs.
        ASSERT_TRUE(LoadLevel(level, spec));
        ASSERT_TRUE(WaitShown("StartPanel"));
        ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
        ASSERT_TRUE(PassStory());
        ASSERT_TRUE(WaitShown("StartMessage"));
        ASSERT_TRUE(TapButton("StartMessage/Content/ButtonOk"));
        ASSERT_EQ(Scale(), 1.0f);
    }

    // Asks Inited() before I(), so it can be called on a level that made no manager or no tutorial
    // and then gives null.
    TutorialImplementation* Tutorial() {
        return TutorialsManager::Inited() ? TutorialsManager::I()->implementation.Get() : nullptr;
    }
    // Gives null when the level has another script or none. The tests that dereference it at once
    // rely on the level number they opened.
    template <class T>
    T* Script() {
        return dynamic_cast<T*>(Tutorial());
    }
    bool Blocked() { return game::GameGUIManager::I()->IsBlockUI(); }

    // A tap on an interface object through the interface camera and the touch path.
    void TapAt(engine::Vector3 world) {
        // The position is turned into a screen point and tapped there, so the tap passes through
        // the normal touch path and can be caught by whatever lies on top, unlike a direct call of
        // a handler.
        const auto* camera = game::GameGUIManager::I()->interfaceCamera.Get();
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        h.Engine().Tap({screen.x, screen.y});
        h.Step();
    }
    // The first active button of the step shown now.
    toolkit::TouchItem* StepButton() {
        // Gives null without a tutorial, without a shown step, or when the step has no active
        // button. The check goes through the whole hierarchy because a button can be active itself
        // under a hidden parent.
        engine::GameObject* step = Tutorial() ? Tutorial()->CurrentStep() : nullptr;
        if (step == nullptr) return nullptr;
        for (auto* item : step->GetComponentsInChildren<toolkit::TouchItem>()) {
            if (item->gameObject()->activeInHierarchy()) return item;
        }
        return nullptr;
    }
    // False means that there was nothing to press. True only says that the tap was sent; the step
    // does not advance until the zoom-out is over, hence the AfterZoom calls in the tests.
    bool PressStepButton() {
        toolkit::TouchItem* button = StepButton();
        if (button == nullptr) return false;
        TapAt(button->transform()->position());
        return true;
    }
    // Steps past a zoom-out.
    void AfterZoom() { h.StepSeconds(TutorialImplementation::kZoomOutSeconds + 0.1); }
};

// ---- the launcher and the switch ----

TEST_F(TutorialsTest, TheTutorialStartsWhenTheClockFirstRunsWithItsFirstStepAtOnce) {
    ASSERT_TRUE(LoadLevel(kFirstTrips));
    ASSERT_NE(Tutorial(), nullptr);
    // Made at level start, every step hidden until the start message closes.
    EXPECT_EQ(Tutorial()->curTutorialIndex, 0);
    EXPECT_EQ(Tutorial()->CurrentStep(), nullptr);
    ASSERT_TRUE(WaitShown("StartPanel"));
    ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
    ASSERT_TRUE(PassStory());
    ASSERT_TRUE(WaitShown("StartMessage"));
    // Confirming the goal and reading the story are not enough to show a step; closing the start
    // message is what does it.
    EXPECT_EQ(Tutorial()->CurrentStep(), nullptr);
    ASSERT_TRUE(TapButton("StartMessage/Content/ButtonOk"));
    h.Step();
    EXPECT_EQ(Tutorial()->curTutorialIndex, 0);
    EXPECT_NE(Tutorial()->CurrentStep(), nullptr);
    EXPECT_TRUE(Blocked());
}

TEST_F(TutorialsTest, TheSwitchOffAtLevelStartMakesNoTutorialButTheButtonStillShows) {
    // Set before Open, because the tutorial is made or left out while the level loads.
    tutorialOn = false;
    Open(kFirstTrips);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_FALSE(Blocked());
    // The switch's button depends on whether the level has a tutorial at all, not on whether one
    // is running, so that the player can turn it back on.
    EXPECT_TRUE(game::GameGUIManager::I()->changeTutorialEnabledButton->activeSelf());
    EXPECT_TRUE(TutorialsManager::HasImplementationForLevel(kFirstTrips));
}

TEST_F(TutorialsTest, ALevelWithoutATutorialHidesTheSwitch) {
    Open(kNoTutorialLevel);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_FALSE(TutorialsManager::HasImplementationForLevel(kNoTutorialLevel));
    EXPECT_FALSE(game::GameGUIManager::I()->changeTutorialEnabledButton->activeSelf());
}

TEST_F(TutorialsTest, SwitchingOffWhileAStepShowsHidesTheTutorialAndFreesTheLevel) {
    Open(kFirstTrips);
    ASSERT_TRUE(Blocked());
    player().SetTutorialEnabled(false);
    h.Step();
    // The tutorial's object is only deactivated. The implementation still exists, so a late Next()
    // can still reach it and must do no harm.
    EXPECT_FALSE(Tutorial()->gameObject()->activeSelf());
    EXPECT_FALSE(Blocked());
    // A later advance shows nothing and keeps the level free.
    Tutorial()->Next();
    AfterZoom();
    EXPECT_EQ(Tutorial()->CurrentStep(), nullptr);
    EXPECT_FALSE(Blocked());
}

TEST_F(TutorialsTest, SwitchingOnThroughTheButtonReloadsTheLevelWithItsTutorial) {
    tutorialOn = false;
    Open(kFirstTrips);
    // The switch is blocked only by a tutorial, and there is none.
    ASSERT_TRUE(TapButton("BottomPanelAnchor/BottomPanel/ButtonTutorial"));
    ASSERT_TRUE(WaitShown("ConfirmPanel"));
    // Runs the confirm window's yes action directly instead of tapping its button.
    game::GUIPanelsParams::OnConfirmYes();
    h.Step(3);
    EXPECT_TRUE(player().TutorialEnabled());
    // The goal window showing again tells that the level was loaded afresh; the tutorial now
    // exists because the switch was on during that load.
    ASSERT_TRUE(WaitShown("StartPanel"));
    ASSERT_NE(Tutorial(), nullptr);
}

// ---- the step machine ----

TEST_F(TutorialsTest, EachAdvanceComesAfterTheZoomOutAndQuickRepeatsDoNotSkipSteps) {
    Open(kFirstTrips);
    TutorialImplementation& t = *Tutorial();
    ASSERT_EQ(t.curTutorialIndex, 0);
    // Three calls within one zoom-out. If each were kept, the index would reach 3; it must be 1
    // after the first wait and still 1 after the second.
    t.Next();
    t.Next();
    t.Next();
    h.Step();
    EXPECT_EQ(t.curTutorialIndex, 0) << "the advance waits for the zoom-out";
    AfterZoom();
    EXPECT_EQ(t.curTutorialIndex, 1);
    AfterZoom();
    EXPECT_EQ(t.curTutorialIndex, 1) << "the calls made during the zoom were dropped";
    EXPECT_TRUE(Blocked());
}

TEST_F(TutorialsTest, HidingKeepsThePlaceAndRunningOutFreesTheLevel) {
    Open(kFirstTrips);
    TutorialImplementation& t = *Tutorial();
    // Hiding removes the step from view without moving the index or the blocker, so the next
    // advance goes to step 1 and not back to 0.
    t.HideCurrent();
    EXPECT_EQ(t.CurrentStep(), nullptr);
    EXPECT_EQ(t.curTutorialIndex, 0);
    EXPECT_TRUE(Blocked()) << "hiding leaves the blocker as it was";
    // NextStep moves on at once, without the zoom-out that Next waits for, so no time has to pass
    // between these calls.
    t.NextStep();
    EXPECT_EQ(t.curTutorialIndex, 1);
    while (t.curTutorialIndex < t.StepCount()) t.NextStep();
    // The index now equals StepCount, one past the last step: there is no current step and the
    // blocker is released. One more call must keep it so.
    EXPECT_EQ(t.CurrentStep(), nullptr);
    EXPECT_FALSE(Blocked());
    t.NextStep();
    EXPECT_FALSE(Blocked());
}

TEST_F(TutorialsTest, TutorialButtonsShowTheirCaptionsInTheTutorialGreen) {
    ASSERT_TRUE(LoadLevel(kFirstTrips));
    ASSERT_NE(Tutorial(), nullptr);
    // Inactive objects are included because the steps are still hidden at this point; without that
    // the search could miss their captions.
    const auto labels = Tutorial()->gameObject()->GetComponentsInChildren<toolkit::TextMesh>(true);
    int captions = 0;
    for (toolkit::TextMesh* label : labels) {
        // Only labels under a button count as captions; the steps' other texts may have their own
        // colour.
        if (!label->gameObject()->GetComponentInParent<toolkit::TouchItem>(true)) continue;
        ++captions;
        EXPECT_NEAR(label->color().r, 88.0f / 255.0f, 1e-4f);
        EXPECT_NEAR(label->color().g, 127.0f / 255.0f, 1e-4f);
        EXPECT_NEAR(label->color().b, 22.0f / 255.0f, 1e-4f);
    }
    // Without this the test would pass on a tutorial with no captions, since the loop would check
    // nothing.
    EXPECT_GT(captions, 0);
}

// ---- the first trips ----

TEST_F(TutorialsTest, TheSecondTripHomeAdvancesOnceNotOnEveryFrameAtThatCount) {
    Open(kFirstTrips);
    auto& t = *Script<game::TutorialImplementation01>();
    const int before = t.curTutorialIndex;
    // The count is set by hand and stays at 2 for the whole 2 s, many frames long. A check of the
    // bare value on each frame would advance again and again.
    t.returnedToHomeCount = 2;
    h.StepSeconds(2.0);
    EXPECT_EQ(t.curTutorialIndex, before + 1);
}

TEST_F(TutorialsTest, AStepPressedTwiceStillCountsEachReturnOnce) {
    Open(kFirstTrips);
    auto& t = *Script<game::TutorialImplementation01>();
    // The script finds its worker some time after the level opens, so the test waits for it before
    // using its event.
    ASSERT_TRUE(h.StepUntil([&] { return static_cast<bool>(t.cachedWorker); }, 1.0));
    // Two presses that each ask to hear of the next return.
    t.OnRemoveObstacle_1Clicked(nullptr);
    t.OnRemoveObstacle_1Clicked(nullptr);
    // One return is raised after two presses. If each press had added its own listener, the count
    // would be 2.
    t.cachedWorker->unitReturnedHome_event.Raise();
    EXPECT_EQ(t.returnedToHomeCount, 1);
}

TEST_F(TutorialsTest, AStepButtonOverAMapObjectFollowsItAndPassesTheTapOn) {
    Open(kFirstTrips);
    auto& t = *Script<game::TutorialImplementation01>();
    // Past the two readers' steps, to the wood pile.
    ASSERT_TRUE(PressStepButton());
    AfterZoom();
    ASSERT_TRUE(PressStepButton());
    AfterZoom();
    ASSERT_EQ(t.curTutorialIndex, 2);
    toolkit::TouchItem* button = StepButton();
    ASSERT_NE(button, nullptr);
    game::BaseMapObject* pile = game::FirstMapObjectOfType(game::ObjectType::Res_Wood);
    ASSERT_NE(pile, nullptr);
    // The pile lives in map space and the button in interface space, so its position has to be
    // converted before the two can be compared.
    const engine::Vector3 at = game::MapToInterface(pile->transform()->position());
    EXPECT_NEAR(button->transform()->position().x, at.x, 0.5f);
    EXPECT_NEAR(button->transform()->position().y, at.y, 0.5f);
    ASSERT_TRUE(PressStepButton());
    // The pile is queued as a tap on it would queue it, and the tutorial goes on.
    EXPECT_TRUE(h.Queue().HasActionFor(pile));
    AfterZoom();
    EXPECT_EQ(t.curTutorialIndex, 3);
}

// ---- what the map objects and managers tell the tutorials ----

struct CueCase {
    // Also serves as the test's name, so it must be unique and free of spaces and punctuation,
    // which gtest does not accept there.
    const char* name;
    int level;
    game::TutorialCue cue;
    bool advances;
};

class TutorialCueTest : public TutorialsTest, public ::testing::WithParamInterface<CueCase> {};

// Raises one cue on an open level and compares the index before and after: one more where the
// level's script answers the cue, unchanged where it does not.
TEST_P(TutorialCueTest, ReachesTheScriptOfItsLevelOnly) {
    const CueCase& c = GetParam();
    Open(c.level);
    TutorialImplementation* t = Tutorial();
    ASSERT_NE(t, nullptr);
    // Lets a pending advance finish before the index is read; otherwise a late one would be
    // counted as the cue's.
    AfterZoom();
    const int before = t->curTutorialIndex;
    game::TutorialHooks::Raise(c.cue);
    // Two steps deliver the cue, and the wait after them covers the zoom-out that comes before the
    // index changes.
    h.Step(2);
    AfterZoom();
    EXPECT_EQ(t->curTutorialIndex, before + (c.advances ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cues, TutorialCueTest,
    ::testing::Values(
        CueCase{"FarmOnTheFirstLevel", 1, game::TutorialCue::FarmRestored, true},
        CueCase{"WellOnTheThirdLevel", 3, game::TutorialCue::WaterColumnRestored, true},
        CueCase{"MagicTreeOnTheFifthLevel", 5, game::TutorialCue::DeadMagicTreeGrew, true},
        CueCase{"StoneOnTheEighthLevel", 8, game::TutorialCue::StoneRemoved, true},
        CueCase{"HallOnTheEleventhLevel", 11, game::TutorialCue::HallRestored, true},
        CueCase{"BreakdownOnTheTwelfthLevel", 12, game::TutorialCue::BuildingBroken, true},
        CueCase{"AStoneMeansNothingToTheFifthLevel", 5, game::TutorialCue::StoneRemoved, false},
        CueCase{"AFarmMeansNothingToTheThirdLevel", 3, game::TutorialCue::FarmRestored, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialsTest, OnlyTheFirstBreakdownAdvancesTheBreakdownTutorial) {
    Open(12);
    auto& t = *Script<game::TutorialImplementation26>();
    const int before = t.curTutorialIndex;
    // Each call is followed by a full zoom-out wait, so the second and third are not just dropped
    // as quick repeats: the script itself has to remember the first breakdown.
    for (int k = 0; k < 3; ++k) {
        t.BrokenBuilding();
        AfterZoom();
    }
    EXPECT_EQ(t.curTutorialIndex, before + 1);
    EXPECT_FALSE(Blocked()) << "its steps never hold the level";
}

TEST_F(TutorialsTest, TheHumoristHouseAndTheFirstDiseaseAdvanceTheDiseaseTutorial) {
    Open(38);
    auto& t = *Script<game::TutorialImplementation38>();
    AfterZoom();
    const int before = t.curTutorialIndex;
    auto* diseases = engine::FindObjectOfType<game::DiseaseUnitManager>();
    ASSERT_NE(diseases, nullptr);
    // The flag is set straight on the manager and stays true from then on, so the script sees it
    // on every later frame.
    diseases->firstdiseased = true;
    h.Step();
    AfterZoom();
    // Extra time after the first advance, in which a second one would show if the script answered
    // the standing flag again.
    h.StepSeconds(0.5);
    EXPECT_EQ(t.curTutorialIndex, before + 1) << "the first disease advances once";
    EXPECT_FALSE(Blocked());
}

// ---- the queue waiter and the pause window ----

TEST_F(TutorialsTest, ContinueAfterAPauseLeavesTheQueueWaitersStopStanding) {
    // A goal the pile does not meet: the level goes on.
    Open(kQueueLevel, LevelSpec(300, 400, 500, 500));
    ASSERT_NE(Script<game::TutorialImplementation04>(), nullptr);
    // Step 0 read, step 1's pile pressed: the job queued, the waiter started.
    ASSERT_TRUE(PressStepButton());
    AfterZoom();
    ASSERT_TRUE(PressStepButton());
    // The clock stops only after the queued job has got far enough, so the test waits for the stop
    // instead of expecting it right after the press.
    ASSERT_TRUE(h.StepUntil([&] { return Scale() == 0.0f; }, 10.0));
    EXPECT_TRUE(TutorialsManager::HoldsGameClock());
    game::GameGUIManager::I()->OpenPausePanel();
    ASSERT_TRUE(WaitShown("PausePanel"));
    ASSERT_TRUE(TapButton("PausePanel/ButtonContinue"));
    // Closing the pause window would normally set the clock running; 30 steps give it time to do
    // so, and the tutorial's own stop must outlast it.
    h.Step(30);
    EXPECT_EQ(Scale(), 0.0f);
    // Switching the tutorial off gives the clock back.
    player().SetTutorialEnabled(false);
    // Checked without a step in between: the switch itself has to release the clock, not some
    // later frame.
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(TutorialsManager::HoldsGameClock());
}

// ---- enemies, boosts and the chest ----

TEST_F(TutorialsTest, TheFirstGremlinIsFollowedAndEveryGremlinDrivenOffAdvances) {
    Open(kGremlinLevel);
    auto& t = *Script<game::TutorialImplementation12>();
    EXPECT_EQ(t.CurrentStep(), nullptr) << "nothing shows until a gremlin comes";
    EXPECT_FALSE(Blocked());
    // The gremlins are made by hand and announced through the manager's event, so the test needs
    // no spawn and decides itself which comes first.
    auto* first = engine::GameObject::Create("Gremlin")->AddComponent<game::Gremlin>();
    auto* second = engine::GameObject::Create("Gremlin")->AddComponent<game::Gremlin>();
    game::EnemyManager& enemies = *game::EnemyManager::I();
    enemies.gremlinWasCreated_event.Raise(first);
    AfterZoom();
    EXPECT_EQ(t.curTutorialIndex, 1);
    EXPECT_TRUE(Blocked());
    // The arrow follows its gremlin by being its child. The second arrival must not move it to
    // another parent.
    EXPECT_EQ(t.arrow->transform()->parent(), first->transform());
    enemies.gremlinWasCreated_event.Raise(second);
    EXPECT_EQ(t.arrow->transform()->parent(), first->transform());
    // The event does not say which gremlin went, so each one advances: from step 1 to 2, then to
    // 3.
    for (int expected : {2, 3}) {
        enemies.gremlinWasDestroied_event.Raise();
        AfterZoom();
        EXPECT_EQ(t.curTutorialIndex, expected);
    }
}

TEST_F(TutorialsTest, TheBoostAskIsShownOnceWhenReadyAndClosedForGoodByOkOrUse) {
    LevelSpec spec;
    // Both boosts are given to the level so that the use of the other kind can be raised later and
    // shown to change nothing.
    spec.boosts = {static_cast<int>(game::BoostsManager::BoostType::WorkSpeed),
                   static_cast<int>(game::BoostsManager::BoostType::FreezeTime)};
    Open(kWorkBoostLevel, spec);
    auto& t = *Script<game::TutorialImplementation14>();
    auto& boosts = game::BoostsManager::I()->boosts;
    EXPECT_EQ(t.CurrentStep(), nullptr);
    // A remaining cooldown of 0 makes the boost ready, and the next step shows the request. Until
    // then no step is visible.
    boosts.at(game::BoostsManager::BoostType::WorkSpeed).SetRemainingCooldownTime(0.0f);
    h.Step();
    ASSERT_NE(t.CurrentStep(), nullptr);
    EXPECT_TRUE(Blocked());
    // OK closes it, and it stays closed while the boost waits, the level free.
    t.OnActionOKButton_Clicked(nullptr);
    // The boost is still ready during this second, so a script that looked only at readiness would
    // open the request again.
    h.StepSeconds(1.0);
    EXPECT_EQ(t.CurrentStep(), nullptr);
    EXPECT_FALSE(Blocked());
    // Another kind's use changes nothing; this kind's ends the tutorial's asking.
    game::BoostsManager::I()->event_boostUsed.Raise(game::BoostsManager::BoostType::FreezeTime);
    // The event carries the kind that was used, and the script has to compare it; FreezeTime is
    // not what this tutorial asks for.
    EXPECT_FALSE(t.isUsedBonus);
    game::BoostsManager::I()->event_boostUsed.Raise(game::BoostsManager::BoostType::WorkSpeed);
    EXPECT_TRUE(t.isUsedBonus);
}

TEST_F(TutorialsTest, TheChestTutorialShowsItsFirstStepFreeAndFollowsTheChestEvents) {
    Open(kChestLevel);
    auto& t = *Script<game::ChestTutorial>();
    h.Step();
    EXPECT_EQ(t.curTutorialIndex, 0);
    EXPECT_NE(t.CurrentStep(), nullptr);
    EXPECT_FALSE(Blocked()) << "without a chest the level is never held";
    // The first step must not run on by itself while no chest has come; only the chest's events
    // move this tutorial.
    h.StepSeconds(2.0);
    EXPECT_EQ(t.curTutorialIndex, 0);
    game::EnemyManager& enemies = *game::EnemyManager::I();
    // The event is raised without a chest, so the script's handler has to cope with null.
    enemies.chestCreated_event.Raise(nullptr);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(t.tip->activeInHierarchy() || t.tip->activeSelf());
    // The chest caught or gone ends the held step.
    enemies.chestDestoyed.Raise();
    AfterZoom();
    EXPECT_EQ(t.curTutorialIndex, 1);
    // The record sends a chest again after each one; only the first holds the level.
    game::GameGUIManager::I()->UIBlockerSetActive(false);
    // The blocker was cleared by hand just before, so it can only be set here if the second chest
    // holds the level again.
    enemies.chestCreated_event.Raise(nullptr);
    EXPECT_FALSE(Blocked()) << "a later chest runs without holding the level";
}

// ---- the story dialog ----

class StoryDialogTest : public TutorialsTest {
protected:
    // Runs after the base constructor and so overrides its switch: the dialog is tested without a
    // tutorial that could block taps.
    StoryDialogTest() { tutorialOn = false; }
    // Dereferences the cast unchecked, so it is only for levels loaded with the dialog enabled.
    // With the dialog switched off there is no implementation to return.
    game::DialogImplementation01& Dialog() {
        return *dynamic_cast<game::DialogImplementation01*>(
            game::DialogsManager::I()->implementation.Get());
    }
    // Stops right after the goal is confirmed, where the story begins. Unlike Open it does not
    // read the lines, which are what these tests are about.
    void ConfirmGoal(int level) {
        ASSERT_TRUE(LoadLevel(level));
        ASSERT_TRUE(WaitShown("StartPanel"));
        ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
    }
    // The panel's children are found by index: 0 is the speaker's figure and 5 the line's text.
    // Reordering them in the scene would break these lookups.
    engine::Transform* Panel() { return Dialog().dialogPanels.front()->transform(); }
    std::string LineKey() {
        return Panel()->GetChild(5)->gameObject()->GetComponent<game::LocalizationItem>()->stringId;
    }
};

// One set of lines that have a text and the positions expected from it, in the order they are
// read.
struct GroupCase {
    const char* name;
    int level;
    std::vector<std::string> translated;  // line suffixes with a text
    std::vector<int> positions;           // the lines read, by their position
};

class StoryLinesTest : public StoryDialogTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(StoryLinesTest, AreReadByTheirKeysInTwoGroups) {
    const GroupCase& c = GetParam();
    std::string lines;
    // Keys carry the level as two digits, so 7 becomes "07" in "start_txt_level07_01", while 23
    // stays as it is.
    const std::string number =
        c.level < 10 ? "0" + std::to_string(c.level) : std::to_string(c.level);
    for (const std::string& suffix : c.translated) {
        lines += "start_txt_level" + number + "_" + suffix + ",line " + suffix + "\n";
        lines += "char_info_level" + number + "_" + suffix + ",Goblin\n";
    }
    // The texts have to be in place before the level loads, because a line exists only if its key
    // has a translation.
    data.AddStrings(lines);
    ASSERT_TRUE(LoadLevel(c.level));
    const auto read = game::DialogImplementation01::LoadLines(c.level);
    std::vector<int> positions;
    for (const auto& line : read) {
        positions.push_back(line.position);
        EXPECT_EQ(line.character, "Goblin");
        EXPECT_EQ(line.panelsactive, std::vector<int>{0});
    }
    EXPECT_EQ(positions, c.positions);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, StoryLinesTest,
    ::testing::Values(
        // A gap in the first group ends it; the second group is still read.
        GroupCase{"GapInTheFirstGroup", 7, {"01", "02", "03", "10"}, {1, 2, 3, 0}},
        // From level 10 on the second group is the single tenth line.
        // (on a level whose shipped table has no lines of its own).
        GroupCase{"TenLinesAtMost",
                  23,
                  {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"},
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        GroupCase{"None", 18, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryDialogTest, LinesAlternateSidesWithTheirSpeakersAndCloseIntoTheStartMessage) {
    ConfirmGoal(kFirstTrips);
    ASSERT_TRUE(h.StepUntil([] { return game::DialogsManager::I()->DialogIsActive(); }, 3.0));
    EXPECT_TRUE(game::DialogsManager::DialogActive);
    EXPECT_FALSE(Shown("StartMessage"));
    struct Expect {
        const char* key;
        float figureX;
        const char* figure;
    };
    // Odd lines stand on the left at -928.597 and even ones on the right at 423.7791, so a side
    // that failed to switch shows in the figure's x.
    const Expect lines[] = {{"start_txt_level01_01", -928.597f, "worker"},
                            {"start_txt_level01_02", 423.7791f, "queen"},
                            {"start_txt_level01_03", -928.597f, "worker"}};
    // Each round checks the line shown and then goes on, so the third advance runs past the last
    // line and closes the dialog.
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        EXPECT_EQ(LineKey(), lines[k].key) << k;
        EXPECT_FLOAT_EQ(Panel()->GetChild(0)->localPosition().x, lines[k].figureX) << k;
        EXPECT_EQ(Dialog().CharSprite->spriteName(), lines[k].figure) << k;
        // The guide button goes on as a tap on the dialog does.
        if (k == 1) {
            ASSERT_TRUE(TapButton("BottomPanelAnchor/BottomPanel/ButtonGuide"));
            // While the dialog is open the guide button must only turn the page; the guide itself
            // stays closed.
            EXPECT_FALSE(game::GameGUIManager::I()->guidePanel->activeSelf());
        } else {
            h.Engine().Tap(ScreenCenter());
            h.Step();
        }
    }
    EXPECT_FALSE(game::DialogsManager::I()->DialogIsActive());
    EXPECT_FALSE(game::DialogsManager::DialogActive);
    ASSERT_TRUE(WaitShown("StartMessage"));
    // The start message holds the clock as the dialog did, so the level does not run between the
    // two.
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(StoryDialogTest, ALevelWithoutLinesGoesStraightToTheStartMessageAndNeverOverTheGoal) {
    ASSERT_TRUE(LoadLevel(kNoTutorialLevel));
    ASSERT_TRUE(WaitShown("StartPanel"));
    // Long after the lines were read, the goal window is still alone.
    h.StepSeconds(game::DialogImplementation01::kLoadDelay + 1.0);
    EXPECT_FALSE(Shown("StartMessage"));
    // Without lines, confirming the goal is what opens the start message; the time already spent
    // waiting must not have opened it.
    ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
    ASSERT_TRUE(WaitShown("StartMessage"));
    EXPECT_FALSE(game::DialogsManager::DialogActive);
    EXPECT_FALSE(game::DialogsManager::I()->DialogIsActive());
}

TEST_F(StoryDialogTest, OnlyAShownDialogCloses) {
    ASSERT_TRUE(LoadLevel(kFirstTrips));
    ASSERT_TRUE(WaitShown("StartPanel"));
    h.StepSeconds(game::DialogImplementation01::kLoadDelay + 0.5);
    // Taps of the guide's "next line" before the dialog opens run past its lines unseen.
    for (int k = 0; k < 5; ++k) Dialog().Next();
    h.Step(2);
    // Five calls run past this level's three lines. Had the unseen dialog closed, it would have
    // opened the start message over the goal window.
    EXPECT_FALSE(Shown("StartMessage"));
    EXPECT_TRUE(Dialog().EnabledDialog());
}

TEST_F(StoryDialogTest, TheDialogIsReadAtOnceWhenTheGoalIsConfirmedBeforeItsTime) {
    ASSERT_TRUE(LoadLevel(kFirstTrips));
    ASSERT_TRUE(WaitShown("StartPanel"));
    ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
    // Without a limit this tight the test could not tell an early reading from one that waits out
    // the usual load delay.
    ASSERT_TRUE(h.StepUntil([] { return game::DialogsManager::I()->DialogIsActive(); }, 1.5));
    EXPECT_EQ(LineKey(), "start_txt_level01_01");
}

TEST_F(StoryDialogTest, LeavingTheLevelDuringTheDialogLetsTheNextLevelsClockRun) {
    ConfirmGoal(kFirstTrips);
    ASSERT_TRUE(h.StepUntil([] { return game::DialogsManager::I()->DialogIsActive(); }, 3.0));
    ASSERT_TRUE(game::DialogsManager::DialogActive);
    // DialogActive is static and outlives the scene, so a dialog cut off in the middle has to
    // clear it, or the next level would start with its clock held.
    engine::SceneManager::LoadScene(game::kGameSceneName);
    h.Step(3);
    EXPECT_FALSE(game::DialogsManager::DialogActive);
}

TEST_F(StoryDialogTest, ThePauseWindowHoldsTheDialogsTapZone) {
    ConfirmGoal(kFirstTrips);
    ASSERT_TRUE(h.StepUntil([] { return game::DialogsManager::I()->DialogIsActive(); }, 3.0));
    auto* zone = Dialog().clickZONE->GetComponent<toolkit::TouchItem>();
    game::GameGUIManager::I()->OpenPausePanel();
    ASSERT_TRUE(WaitShown("PausePanel"));
    h.Step();
    // With the zone left on, a tap meant for the pause window could also turn the dialog's page
    // beneath it.
    EXPECT_FALSE(zone->enabled());
    ASSERT_TRUE(TapButton("PausePanel/ButtonContinue"));
    // The zone is given a second to come back after the pause window closes; it must be on again
    // or the dialog could not be read further.
    h.StepSeconds(1.0);
    EXPECT_TRUE(zone->enabled());
    EXPECT_EQ(Scale(), 0.0f) << "the clock waits for the dialog";
}

TEST_F(StoryDialogTest, TheDialogSwitchedOffOpensTheStartMessageInstead) {
    // Set before the level loads, because that is when the dialog would be made.
    player().SelectedPlayerData().dialogEnabled = false;
    ConfirmGoal(kFirstTrips);
    ASSERT_TRUE(WaitShown("StartMessage"));
    EXPECT_EQ(game::DialogsManager::I()->implementation.Get(), nullptr);
    EXPECT_FALSE(game::DialogsManager::DialogActive);
}

}  // namespace
