// The work panel's fill and clock, and the resource icons by slot.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/gui/GameIconView.h"
#include "game/gui/WorkPanel.h"
#include "game/templates/Templates.h"

namespace game {
namespace {

using R = ResourceType;

// Two fixtures drive GUI views on a headless engine and read back what the views expose. The first
// instantiates the work panel from its prefab, feeds its update methods chosen numbers, and checks
// the fill, the label text and the active flag. The second assembles an icon object by hand and
// compares the sprite name and enabled flag after SetIcon with what the slot calls for. gtest
// builds a new fixture object for each test, so panel and sprite start fresh every time.
class WorkPanelTest : public ::testing::Test {
protected:
    engine::HeadlessEngine eng;
    WorkPanel* panel = nullptr;

    // The templates have to be registered before Instantiate looks the prefab up by name.
    void SetUp() override {
        RegisterTemplates();
        panel = engine::Instantiate("prefab_workPanel", {})->GetComponent<WorkPanel>();
    }
    std::string Label() const { return panel->timerLabel->text(); }
};

TEST_F(WorkPanelTest, FillIsTheShareOfTimePassedAndEmptyBeforeAnyPassed) {
    ASSERT_NE(panel, nullptr);
    struct Case {
        float full, elapsed, fill;
    } cases[] = {{10, 0, 0},
                 {10, -3, 0},
                 {10, 5, 0.5f},
                 {10, 10, 1},
                 {4, 1, 0.25f},
                 // a job of no length: no division by zero
                 {0, 0, 0},
                 {0, 0.5f, 1}};
    // The fill is elapsed over full, held at zero for a negative elapsed time: 5 of 10 gives 0.5,
    // -3 of 10 gives 0. With a full time of 0 the fill jumps from 0 to 1 as soon as any time has
    // passed.
    for (const Case& c : cases) {
        panel->UpdateFill(c.full, c.elapsed);
        EXPECT_FLOAT_EQ(panel->Fill(), c.fill) << c.full << " / " << c.elapsed;
    }
}

TEST_F(WorkPanelTest, ClockShowsMinutesAndTheSecondsRoundedUp) {
    engine::LogCapture log;
    using S = std::chrono::duration<double>;
    panel->UpdateTimer(S(7.4));
    EXPECT_EQ(Label(), "00:08");
    // The log line carries the whole minutes and seconds before the extra second is added, hence 7
    // and not 8.
    EXPECT_TRUE(log.Contains(" 0 7"));
    panel->UpdateTimer(S(65.0));
    EXPECT_EQ(Label(), "01:06");
    panel->UpdateTimer(S(0.2));
    EXPECT_EQ(Label(), "00:01");
    // The rounded-up second carries into the minutes.
    panel->UpdateTimer(S(59.4));
    EXPECT_EQ(Label(), "01:00");
    panel->UpdateTimer(S(119.9));
    EXPECT_EQ(Label(), "02:00");
}

TEST_F(WorkPanelTest, ShowAndHideSwitchThePanelObject) {
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

class GameIconViewTest : public ::testing::Test {
protected:
    engine::HeadlessEngine eng;
    GameIconView* view = nullptr;
    toolkit::Sprite* sprite = nullptr;

    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("icon");
        sprite = go->AddComponent<toolkit::Sprite>();
        view = go->AddComponent<GameIconView>();
        view->iconSprite = sprite;
    }
};

TEST_F(GameIconViewTest, EachShownSlotHasItsSprite) {
    struct Case {
        R slot;
        const char* sprite;
    } cases[] = {
        {R::Res_Food, "resurses_food_1"},
        {R::Res_Wood, "resurses_wood_1"},
        {R::Res_Stone, "resurses_stone_1"},
        {R::Res_Gem, "resurses_cristall_1"},
        {R::Res_Worker, "ico_head_builder"},
        {R::Res_Fireman, "ico_head_firefighter"},
        {R::Res_Wizard, "ico_head_mage"},
        {R::Res_Humorist, "ico_head_humorist"},
        {R::Res_Healer, "ico_head_healer2"},
        {R::Res_inv_it1_castiron_ingot, "ico_res_Res_inv_it1_castiron_ingot"},
        {R::Res_inv_it2_metal_ingot, "ico_res_Res_inv_it2_metal_ingot"},
        {R::Res_inv_it75, "ico_res_Res_inv_it75"},
    };
    for (const Case& c : cases) {
        // Switched off before each case, so the enabled check proves that SetIcon itself turned
        // the sprite on.
        sprite->SetEnabled(false);
        view->SetIcon(c.slot);
        EXPECT_EQ(sprite->spriteName(), c.sprite);
        EXPECT_TRUE(sprite->enabled()) << c.sprite;
    }
}

TEST_F(GameIconViewTest, QuestAndCollectionSlotsKeepTheSpriteButACirclePlaceholderBecomesAnItem) {
    sprite->SetSprite("resurses_wood_1");
    view->SetIcon(R::Res_coll_anchor);
    EXPECT_EQ(sprite->spriteName(), "resurses_wood_1");
    sprite->SetSprite("circle");
    view->SetIcon(R::Res_coll_anchor);
    EXPECT_EQ(sprite->spriteName(), "ico_res_Res_inv_it10");
    // A slot with a sprite of its own replaces the placeholder directly and takes no detour
    // through an item.
    sprite->SetSprite("circle");
    view->SetIcon(R::Res_Wood);
    EXPECT_EQ(sprite->spriteName(), "resurses_wood_1");
}

TEST_F(GameIconViewTest, ASlotOutsideTheVectorSwitchesTheIconOff) {
    view->SetIcon(R::Res_Food);
    // The values cover the end marker, a negative index and one far past the end.
    for (R outside : {R::Res_MaxIndex, static_cast<R>(-1), static_cast<R>(500)}) {
        sprite->SetEnabled(true);
        view->SetIcon(outside);
        EXPECT_FALSE(sprite->enabled());
        // Only the enabled flag changes; the name set by the last valid slot stays.
        EXPECT_EQ(sprite->spriteName(), "resurses_food_1");
    }
    // The overload taking a name bypasses the slot lookup and also switches the sprite back on
    // after the loop left it off.
    view->SetIcon("ico_res_Res_inv_it5");
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(sprite->spriteName(), "ico_res_Res_inv_it5");
}

}  // namespace
}  // namespace game
