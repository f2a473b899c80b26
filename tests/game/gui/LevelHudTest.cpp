// The level screen's HUD in the level scene: the task list following the counts and keeping a
// met task met, its wrap layout, the stock's counters, and the boost buttons with their
// cool-down and work displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelFrameSupport.h"
#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/BoostsPanel.h"
#include "game/gui/TasksPanel.h"
#include "game/objects/House.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/BoostsManager.h"
#include "game/units/Unit.h"

namespace frametest {
namespace {

using game::AudioClipId;
using game::BoostsManager;
using game::ResourceType;
using game::TasksPanel;
using B = BoostsManager::BoostType;

// Tests of the level's HUD: tasks, stock counters and the upgrade marker, with the helpers the
// boost button tests build on. The stock is changed through the player and the widgets are read
// back, after a frame where the HUD needs one to catch up. The helpers find the task list in the
// current scene and use it unchecked, so a level must be loaded.
class LevelHudTest : public FrameTest {
protected:
    TasksPanel& Tasks() { return *engine::FindObjectOfType<TasksPanel>(); }
    // Row gives the object that is shown, hidden and moved, RowText the label written in it. Both
    // use at(), so a wrong index throws instead of reading past the list.
    engine::GameObject* Row(int i) {
        return Tasks().tasksParent.at(static_cast<std::size_t>(i)).Get();
    }
    std::string RowText(int i) { return Tasks().tasks.at(static_cast<std::size_t>(i))->text(); }
    // Builds the goal's label from the loaded strings, so the tests do not depend on the wording
    // or the language.
    static std::string Goal(int type) {
        return game::LocalizationManager::GetLocalizedString(game::GameConsts::TaskToString(type));
    }
    // The record grows with every sound, so a test that wants the sounds of one moment compares
    // counts from before and after.
    int Played(AudioClipId id) {
        const auto& sounds = h.Audio().playedSounds;
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), id));
    }
};

TEST_F(LevelHudTest, TheTaskListFollowsTheCountsAndKeepsAMetTaskMet) {
    LevelSpec spec;
    spec.extraGoals = 1;  // and 900 food
    ASSERT_TRUE(LoadLevel(1, spec));
    h.DismissStart();
    h.Step();
    // The row shows what is still missing, not what is in stock: the stock is empty, so the full 5
    // is shown, and 3 wood bring it to 2.
    EXPECT_EQ(RowText(0), "^c620F" + Goal(2) + "^c00DF (5)");
    EXPECT_EQ(RowText(1), "^c620F" + Goal(1) + "^c00DF (900)");
    EXPECT_TRUE(Row(0)->activeSelf());
    EXPECT_FALSE(Row(2)->activeSelf()) << "a slot without a goal shows no row";
    const engine::Vector3 second = Row(1)->transform()->localPosition();
    EXPECT_GT(second.x, Tasks().startTaskPos.x);

    game::ResourcesAmount wood;
    wood.Setwood(3);
    player().AddResources(wood, engine::Vector3{});
    h.Step();
    EXPECT_EQ(RowText(0), "^c620F" + Goal(2) + "^c00DF (2)");

    // The goal is met: the met colour and a sparkle along the text, with its sound, once.
    wood.Setwood(2);
    player().AddResources(wood, engine::Vector3{});
    h.Step();
    // A met row has one colour throughout, the amount included, where an open one switches colour
    // before the amount.
    EXPECT_EQ(RowText(0), "^c440F" + Goal(2) + " (0)");
    EXPECT_EQ(Tasks().tasksIcons[0]->spriteName(), "task_solved");
    EXPECT_TRUE(Tasks().tasksEndEffect[0]->activeSelf());
    EXPECT_EQ(Played(AudioClipId::sound_task_completed), 1);
    // Along the text and back at 300 units a second, then the row leaves and the next closes up.
    ASSERT_TRUE(h.StepUntil([&] { return !Row(0)->activeSelf(); }, 10.0));
    EXPECT_FALSE(Tasks().tasksEndEffect[0]->activeSelf());
    EXPECT_EQ(Row(1)->transform()->localPosition().x, Tasks().startTaskPos.x);
    EXPECT_EQ(Row(1)->transform()->localPosition().y, Tasks().startTaskPos.y);

    // Spending the wood does not bring the task back.
    h.Stock().Setwood(0);
    player().AddResources(game::ResourcesAmount(), engine::Vector3{});
    h.StepSeconds(0.5);
    EXPECT_FALSE(Row(0)->activeSelf());
    EXPECT_EQ(Played(AudioClipId::sound_task_completed), 1);
}

TEST_F(LevelHudTest, TheTaskListIsWrittenAfreshWhenTheWindowGetsTheFocusBack) {
    ASSERT_TRUE(LoadLevel(1));
    h.DismissStart();
    h.Step();
    const std::string first = RowText(0);
    // A text the list would never write itself: as long as it stands, the row has not been
    // rewritten.
    Tasks().tasks[0]->SetText("stale");
    h.Engine().backend.InjectFocus(false);
    h.Step();
    EXPECT_EQ(RowText(0), "stale") << "losing the focus leaves the rows as they are";
    h.Engine().backend.InjectFocus(true);
    h.Step();
    EXPECT_EQ(RowText(0), first);
}

TEST_F(LevelHudTest, TheTaskListLeavesTheStringsWithItsScene) {
    ASSERT_TRUE(LoadLevel(1));
    h.Step(2);
    engine::SceneManager::LoadScene("Loader");
    // The scene does not change within the load call; the old objects are gone only after some
    // frames.
    h.Step(3);
    ASSERT_EQ(engine::FindObjectOfType<TasksPanel>(), nullptr);
    // The strings live on; a change of language must reach no list that is gone.
    game::LocalizationManager::I()->OnLocalizationChanged.Raise();
}

TEST_F(LevelHudTest, ALongRowStartsANewLineAtTheLeftOneStepLower) {
    LevelSpec spec;
    spec.extraGoals = 3;
    ASSERT_TRUE(LoadLevel(1, spec));
    h.Step();
    TasksPanel& tasks = Tasks();
    tasks.tasks[0]->SetText(std::string(12, 'a'));
    tasks.tasks[1]->SetText(std::string(12, 'b'));
    // The rows are placed in order, because each takes its place from the one before it.
    tasks.UpdateTaskPosition(0);
    tasks.UpdateTaskPosition(1);
    const float width0 = tasks.tasks[0]->GetEstimatedBounds(tasks.tasks[0]->text()).size().x;
    const float width1 = tasks.tasks[1]->GetEstimatedBounds(tasks.tasks[1]->text()).size().x;
    // A guard on the test's own data: if the font or the margins change so that the two rows no
    // longer fit on one line, this fails first and says why.
    ASSERT_LT(tasks.startTaskPos.x + width0 + tasks.offCol + width1, tasks.maxPosX)
        << "the test's rows should share a line";
    EXPECT_EQ(Row(1)->transform()->localPosition().y, tasks.startTaskPos.y);
    EXPECT_FLOAT_EQ(Row(1)->transform()->localPosition().x,
                    tasks.startTaskPos.x + width0 + tasks.offCol);
    // A row that would pass the right edge goes to the next line.
    tasks.tasks[2]->SetText(std::string(60, 'c'));
    tasks.UpdateTaskPosition(2);
    EXPECT_EQ(Row(2)->transform()->localPosition().x, tasks.startTaskPos.x);
    EXPECT_EQ(Row(2)->transform()->localPosition().y, tasks.startTaskPos.y + tasks.offRow);
}

TEST_F(LevelHudTest, TheCountersFollowTheStock) {
    ASSERT_TRUE(LoadLevel(1));
    h.Step();
    auto* counters = engine::FindObjectOfType<game::ResourcesHavePanel>();
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(counters->valueWood->text(), "0");
    game::ResourcesAmount gain;
    gain.Setfood(12);
    gain.Setgem(3);
    player().AddResources(gain, engine::Vector3{});
    // No frame runs between the credit and the checks: the counters are written during
    // AddResources itself, unlike the task list, which is read after a step.
    EXPECT_EQ(counters->valueFood->text(), "12");
    EXPECT_EQ(counters->valueGem->text(), "3");
    EXPECT_EQ(counters->valueStone->text(), "0");
}

TEST_F(LevelHudTest, TheUpgradeMarkerTellsWhetherTheStockCoversTheUpgrade) {
    ASSERT_TRUE(LoadLevel(1));
    h.Step(2);
    auto* marker = h.Object(1)->GetComponent<game::UpgradeableBuilding>();
    ASSERT_NE(marker, nullptr);
    toolkit::Sprite* icon = marker->upgradeableIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->spriteName(), "building_not_enough_resources_to_upgrade");
    game::ResourcesAmount price;
    price.Setwood(20);
    price.Setstone(8);
    // The icon changes within this call too, without a frame. Nothing is spent on the upgrade; the
    // marker only compares the stock with its cost.
    player().AddResources(price, engine::Vector3{});
    EXPECT_EQ(icon->spriteName(), "building_enough_resources_to_upgrade");
}

// Tests of the boost buttons against the state of the boosts behind them. Item finds a button in
// the scene, Boost gives the live boost, which a test may also change, and the rest read the
// displays and count effects. The Shown overloads for widgets hide the fixture's Shown for windows
// within this class.
class BoostButtonTest : public LevelHudTest {
protected:
    game::UIBoostItem* Item(B type) {
        // The search passes over inactive objects, and a boost the level lacks has its button
        // switched off, so null here means that the level does not offer it.
        for (auto* item : engine::FindObjectsOfType<game::UIBoostItem>()) {
            if (item->boostType == type) return item;
        }
        return nullptr;
    }
    static BoostsManager::Boost& Boost(B type) { return BoostsManager::I()->boosts.at(type); }
    static bool Shown(const engine::Ref<toolkit::Sprite>& s) {
        return s->gameObject()->activeSelf();
    }
    static bool Shown(const engine::Ref<toolkit::ProgressBar>& s) {
        return s->gameObject()->activeSelf();
    }
    // Like the sounds, the effects are counted over the whole record, so only the difference
    // between two counts says something about one moment.
    static int Effects() {
        const auto& made = game::EffectManager::I()->createdEffects;
        return static_cast<int>(
            std::count(made.begin(), made.end(), game::EffectType::kEffect_BoostAvailable));
    }
};

TEST_F(BoostButtonTest, EachButtonStartsItsBoostAndShowsItsCoolDown) {
    // A level of each boost alone, so one boost's effect and sound are not another's.
    for (B type : {B::FreezeTime, B::MovementSpeed, B::WorkSpeed}) {
        SCOPED_TRACE(static_cast<int>(type));
        LevelSpec spec;
        spec.boosts = {static_cast<int>(type)};
        ASSERT_TRUE(LoadLevel(1, spec));
        h.DismissStart();
        h.Step(2);
        for (B other : {B::FreezeTime, B::MovementSpeed, B::WorkSpeed}) {
            if (other != type) {
                EXPECT_EQ(Item(other), nullptr) << "the level lacks it";
            }
        }
        game::UIBoostItem* item = Item(type);
        ASSERT_NE(item, nullptr);
        const float cooldown = BoostsManager::BoostCooldownTime().at(type);
        // A new boost cools down first: the marker low, the fill near its start.
        EXPECT_TRUE(Shown(item->sprite_coolDownLine));
        // A tolerance is needed since the frames stepped after the start have already moved the
        // fill a little.
        EXPECT_NEAR(item->sprite_foreground->fillValue, item->fill_minVal, 0.02f);
        EXPECT_FALSE(Boost(type).isReadyToUse());
        // A tap while cooling starts nothing.
        item->OnClick();
        EXPECT_FALSE(Boost(type).isWorking());
        h.StepSeconds(cooldown / 2.0);
        // Halfway through the cool-down the fill is midway between its two limits, which need not
        // be 0 and 1; the marker line moves between its own two positions in the same measure.
        EXPECT_NEAR(item->sprite_foreground->fillValue,
                    item->fill_minVal + 0.5f * (item->fill_maxVal - item->fill_minVal), 0.02f);
        EXPECT_NEAR(item->sprite_coolDownLine->transform()->localPosition().y,
                    (item->coolDownLine_minPos.y + item->coolDownLine_maxPos.y) / 2.0f, 1.0f);
        // Ready: the effect and the sound once, in the frame the cool-down ends.
        const int effects = Effects();
        const int sounds = Played(AudioClipId::sound_bonus_ready);
        ASSERT_TRUE(h.StepUntil([&] { return Boost(type).isReadyToUse(); }, cooldown));
        // The extra frames would show an effect or sound that repeats while the boost stays ready.
        h.Step(3);
        EXPECT_EQ(Effects(), effects + 1);
        EXPECT_EQ(Played(AudioClipId::sound_bonus_ready), sounds + 1);
        EXPECT_FALSE(Shown(item->sprite_coolDownLine));
        // A ready button is filled completely, to 1, and not just to the upper limit used while
        // cooling.
        EXPECT_EQ(item->sprite_foreground->fillValue, 1.0f);

        // The button's tap starts it: the active face and the work bar, which runs down.
        auto* touch = item->GetComponent<toolkit::TouchItem>();
        ASSERT_NE(touch, nullptr);
        // This goes through the touch item, so it also proves that the button is wired to its
        // boost; the refused tap earlier called the handler directly.
        touch->SimulateClick();
        h.Step();
        EXPECT_TRUE(Boost(type).isWorking());
        EXPECT_TRUE(Shown(item->sprite_active));
        EXPECT_TRUE(Shown(item->workTimeProgressBar));
        const float work = BoostsManager::BoostWorkTime().at(type);
        h.StepSeconds(work / 2.0);
        EXPECT_NEAR(item->workTimeProgressBar->Value(), 0.5f, 0.05f);
        ASSERT_TRUE(h.StepUntil([&] { return !Boost(type).isWorking(); }, work));
        h.Step();
        EXPECT_FALSE(Shown(item->sprite_active));
        // When the work time is over, the boost goes back to cooling down, as it was when the
        // level started.
        EXPECT_TRUE(Shown(item->sprite_coolDownLine));
    }
}

TEST_F(BoostButtonTest, AButtonOfABoostTheLevelLacksIsGreyAndInertIfShown) {
    ASSERT_TRUE(LoadLevel(1));
    h.DismissStart();
    h.Step(2);
    auto* panel = engine::FindObjectOfType<game::BoostsPanel>();
    ASSERT_NE(panel, nullptr);
    // The button is taken from the panel's own list, since Item would not find it while it is
    // inactive.
    game::UIBoostItem* freeze = panel->boostItems.front().Get();
    ASSERT_EQ(freeze->boostType, B::FreezeTime);
    EXPECT_FALSE(freeze->gameObject()->activeSelf());
    freeze->gameObject()->SetActive(true);
    // The button reacts to being shown only once a frame has run.
    h.Step();
    EXPECT_EQ(freeze->sprite_background->color().r, 0.5f);
    EXPECT_FALSE(Shown(freeze->sprite_coolDownLine));
    EXPECT_FALSE(freeze->enabled());
    // With the cool-down at zero, the boost's absence from the level is the one reason left for
    // the tap to start nothing.
    Boost(B::FreezeTime).remainingCooldownTime = 0.0f;
    freeze->GetComponent<toolkit::TouchItem>()->SimulateClick();
    EXPECT_FALSE(Boost(B::FreezeTime).isWorking());
}

}  // namespace
}  // namespace frametest
