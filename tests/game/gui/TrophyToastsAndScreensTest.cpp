// The level's toasts and the trophy and artefact windows, headless on the level scene with its
// frame and real windows: toasts queue and show in order and wait while a description is held
// open; the windows show what the profile holds; the tooltip's place, spacing and reuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/frontend/TrophyScreens.h"
#include "game/gui/GameAchievementPanel.h"
#include "game/gui/vhWindowManager.h"
#include "game/rules/AchievementManager.h"
#include "support/LevelHarness.h"

namespace {

using game::AchievementType;
using game::ObjectType;
using testsupport::LevelHarness;

// Each test gets its own harness with level 2 loaded, started and stepped once. The accessors
// below dereference singletons unchecked, so they may only be used after SetUp has loaded the
// level.
class TrophyGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.LoadAndStart(2));
        level.Step();
    }
    game::AchievementManager& Trophies() { return *game::AchievementManager::I(); }
    game::GameAchievementPanel& Toast() { return *Trophies().panel; }
    game::AchievementDescription& Tooltip() { return *game::AchievementDescription::I(); }
    game::vhWindowManager& Windows() { return *game::GameGUIManager::I()->windowManager; }
    // Counts the earn sounds played so far and so tells how many toasts have begun. The count only
    // grows within a test: 1, 2, 3 for three toasts.
    int Earned() {
        const auto& sounds = level.Audio().playedSounds;
        return static_cast<int>(
            std::count(sounds.begin(), sounds.end(), game::AudioClipId::sound_achievement_earn));
    }
    // Touch 0 held on an interface object, and let go.
    engine::Vector2 ScreenOf(engine::GameObject* go) {
        // World position to screen point through the interface's own camera; the depth is dropped
        // because a touch has only x and y.
        const auto* camera = engine::Find("GUI Camera")->GetComponent<engine::Camera>();
        const engine::Vector3 at = camera->WorldToScreenPoint(go->transform()->position());
        return {at.x, at.y};
    }
    // The step after the touch lets the level see it. The touch stays down through later steps
    // until LetGo, so a test can keep a description open for seconds.
    void Hold(engine::GameObject* go) {
        level.Engine().backend.TouchDown(ScreenOf(go));
        level.Step();
    }
    void LetGo(engine::GameObject* go) {
        level.Engine().backend.TouchUp(ScreenOf(go));
        level.Step();
    }
    // A window counts as shown when the manager's shown list holds that very object, not merely
    // when the window exists.
    bool Shown(const char* name) {
        const game::vhWindow* w = Windows().FindWindow(name);
        for (const auto& r : Windows().showedWndList) {
            if (r == w) return true;
        }
        return false;
    }
    // Waits for the window to enter the shown list, then runs 0.6 s more before the test looks at
    // it. A failed ASSERT here leaves only this helper, not the calling test.
    void Open(const char* name) {
        Windows().ShowWnd(name, true, false, true);
        ASSERT_TRUE(level.StepUntil([&] { return Shown(name); }, 2.0));
        level.StepSeconds(0.6);
    }
    // The icon objects are named by the enum's number, so reordering AchievementType would make
    // these lookups find another trophy's icon.
    engine::GameObject* TrophyIcon(AchievementType type) {
        return engine::Find("GUI/AchievementsPanel/Trophy" +
                            std::to_string(static_cast<int>(type)));
    }
    std::string SpriteOf(engine::GameObject* go) {
        return go->GetComponent<toolkit::Sprite>()->spriteName();
    }

    LevelHarness level;
    engine::LogCapture log;
};

TEST_F(TrophyGuiTest, TwoTrophiesOfOneFrameShowOneAfterTheOtherThenTheItem) {
    // All three are earned before a single step, so two of them must wait in the queue. Only the
    // first shows and sounds after the step.
    Trophies().EarnAchievement(AchievementType::Miller);
    Trophies().EarnAchievement(AchievementType::Sawmiller);
    Trophies().EarnCollectionItem(3, ObjectType::Res_coll_fortification_book);
    level.Step();
    EXPECT_TRUE(Toast().IsAnimate());
    EXPECT_EQ(Toast().trophieIcon->type, AchievementType::Miller);
    EXPECT_EQ(Earned(), 1);
    EXPECT_EQ(SpriteOf(Toast().trophieIcon->gameObject()), "miller");
    // In, 2 s, out and half a second: the next waits until this one is fully gone.
    level.StepSeconds(2.4);
    EXPECT_EQ(Earned(), 1);
    // The end of one toast and the start of the next are separate steps: the count is still 1 when
    // the animation ends and becomes 2 on the step after.
    ASSERT_TRUE(level.StepUntil([&] { return !Toast().IsAnimate(); }, 3.0));
    EXPECT_EQ(Earned(), 1);
    level.Step();
    EXPECT_EQ(Earned(), 2);
    EXPECT_EQ(Toast().trophieIcon->type, AchievementType::Sawmiller);
    EXPECT_FALSE(Toast().collectionIcon->enabled()) << "a trophy's toast has no item";
    // The third earn sound belongs to the collection item, queued behind both trophies although it
    // is of another kind.
    ASSERT_TRUE(level.StepUntil([&] { return Earned() == 3; }, 5.0));
    EXPECT_EQ(Toast().collectionIcon->objType, ObjectType::Res_coll_fortification_book);
    EXPECT_EQ(SpriteOf(Toast().collectionIcon->gameObject()), "fortification_book");
    level.Step();
    EXPECT_TRUE(Toast().achievmentlock);
    EXPECT_FALSE(Toast().trophieIcon->IsAchivmentPush) << "a press is the item's";
    ASSERT_TRUE(level.StepUntil([&] { return !Toast().IsAnimate(); }, 5.0));
    level.Step();
    // The item's toast took presses away from the trophy icon; once it has ended they must come
    // back, or the next trophy's toast would not answer a press.
    EXPECT_TRUE(Toast().trophieIcon->IsAchivmentPush);
}

TEST_F(TrophyGuiTest, AToastWaitsWhileItsDescriptionIsHeldOpen) {
    Trophies().EarnAchievement(AchievementType::Gardener);
    // One second in, the toast is still in its 2 s stay, so the icon is there to be touched.
    level.StepSeconds(1.0);
    engine::GameObject* icon = Toast().trophieIcon->gameObject();
    Hold(icon);
    ASSERT_TRUE(Tooltip().IsShown());
    EXPECT_EQ(Tooltip().strTitle, "achievements_txt_goal10_name");
    EXPECT_EQ(Tooltip().titleLabel->text(), "achievements_txt_goal10_name")
        << "the test level's folder has no string table";
    // Far longer than a whole toast lasts unheld, so only the held description can explain that it
    // is still animating.
    level.StepSeconds(8.0);
    EXPECT_TRUE(Toast().IsAnimate());
    LetGo(icon);
    EXPECT_FALSE(Tooltip().IsShown());
    // The 1.5 s limit is shorter than the toast's 2 s stay: after the release it has to finish,
    // not begin its stay again.
    EXPECT_TRUE(level.StepUntil([&] { return !Toast().IsAnimate(); }, 1.5));
}

TEST_F(TrophyGuiTest, ThePressOfAnItemToastShowsTheItemAndAgainOnALaterPress) {
    Trophies().EarnCollectionItem(5, ObjectType::Res_coll_kraken_tentacle);
    level.StepSeconds(0.5);
    // The touch goes to the trophy icon although the toast shows an item; the icon hands the press
    // on, which the item's title below proves.
    engine::GameObject* icon = Toast().trophieIcon->gameObject();
    // The second round shows that the first press and release leave the icon ready to open the
    // description again.
    for (int press = 0; press < 2; ++press) {
        Hold(icon);
        EXPECT_TRUE(Tooltip().IsShown()) << "press " << press;
        EXPECT_EQ(Tooltip().strTitle, "collinfopanel_title_10") << "press " << press;
        LetGo(icon);
        EXPECT_FALSE(Tooltip().IsShown());
    }
    // An item's own icon, pressed and released twice, the same.
    game::CollectionElement& item = *Toast().collectionIcon;
    // Here the item's handlers are called directly, without a touch, so this covers the item apart
    // from the trophy icon's forwarding.
    for (int press = 0; press < 2; ++press) {
        item.OnButtonAchievement_Down();
        EXPECT_TRUE(Tooltip().IsShown()) << "press " << press;
        item.OnButtonAchievement_Up();
        EXPECT_FALSE(Tooltip().IsShown());
    }
}

TEST_F(TrophyGuiTest, TheArtefactCountDownRoundsHalvesToEven) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // The two halves tell the rounding rules apart: rounding half up would give 13 for 12.5, while
    // 13.5 gives 14 either way. -0.3 must come out as 0 without a minus sign. Each text starts
    // with a space.
    for (const Case& c : {Case{12.5f, " 12"}, Case{13.5f, " 14"}, Case{12.4f, " 12"},
                          Case{0.0f, " 0"}, Case{-0.3f, " 0"}, Case{24.6f, " 25"}}) {
        auto* panel = engine::FindObjectOfType<game::GameArtefactsPanel>();
        panel->ShowTime(c.seconds);
        EXPECT_EQ(panel->timeLabel->text(), c.shown) << c.seconds;
    }
}

TEST_F(TrophyGuiTest, TheTrophiesWindowShowsTheHeldTrophiesInColourAndTheRestGreyed) {
    Open("AchievementsPanel");
    // MAX is the end of the enum and not a trophy, so the loop stops before it. Nothing has been
    // earned yet, and every icon must carry its base name with "_dis".
    for (int k = 0; k < static_cast<int>(AchievementType::MAX); ++k) {
        const auto type = static_cast<AchievementType>(k);
        engine::GameObject* icon = TrophyIcon(type);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(SpriteOf(icon), game::AchievementElement::SpriteBaseName(type) + "_dis");
    }
    // The trophy is earned while the window is closed, so the check after reopening is on what a
    // new opening reads from the profile.
    Windows().HideWnd("AchievementsPanel", false, false);
    level.StepSeconds(0.5);
    Trophies().EarnAchievement(AchievementType::Sawmiller);
    Open("AchievementsPanel");
    // The Sawmiller's picture is called "troll": sprite names do not follow the enum names.
    // Miller, not earned, must stay grey.
    EXPECT_EQ(SpriteOf(TrophyIcon(AchievementType::Sawmiller)), "troll");
    EXPECT_EQ(SpriteOf(TrophyIcon(AchievementType::Miller)), "miller_dis");
}

TEST_F(TrophyGuiTest, TheTooltipStandsOverItsIconAndInsideTheScreen) {
    Open("AchievementsPanel");
    auto* element = TrophyIcon(AchievementType::Expert02)->GetComponent<game::AchievementElement>();
    const engine::Vector3 at = element->transform()->position();
    // The sign of the second argument picks the side: 1 puts the tooltip 180 above the icon, -1
    // puts it 180 below.
    Tooltip().Show(element, 1.0f);
    EXPECT_FLOAT_EQ(Tooltip().targetPos.x, at.x);
    EXPECT_FLOAT_EQ(Tooltip().targetPos.y, at.y + 180.0f);
    // An icon at x -800 would pull the tooltip off the left side, so x stops at -500 while y still
    // follows the icon.
    element->transform()->SetPosition({-800.0f, at.y, at.z});
    Tooltip().Show(element, -1.0f);
    EXPECT_FLOAT_EQ(Tooltip().targetPos.x, -500.0f);
    EXPECT_FLOAT_EQ(Tooltip().targetPos.y, at.y - 180.0f);
}

TEST_F(TrophyGuiTest, OnlyTheKrakenDescriptionIsSetTight) {
    auto* item = Toast().collectionIcon.Get();
    auto* trophy = Toast().trophieIcon.Get();
    toolkit::TextMesh& body = *Tooltip().bodyLabel;
    // Read before any item is shown, because showing the Kraken's text changes the label's spacing
    // and the old value is needed for comparison.
    const float normal = Tooltip().bodyLineSpacing;
    item->Init(5, ObjectType::Res_coll_kraken_tentacle);
    Tooltip().Show(item, 1.0f, true);
    EXPECT_FLOAT_EQ(body.lineSpacing(), -18.0f);
    EXPECT_FLOAT_EQ(body.scale().x, 0.4215557f);
    item->Init(0, ObjectType::Res_coll_anchor);
    Tooltip().Show(item, 1.0f, true);
    EXPECT_FLOAT_EQ(body.lineSpacing(), normal);
    EXPECT_FLOAT_EQ(body.scale().x, 0.4415557f);
    // The tight setting is put on again so that the trophy shown next has something to undo; the
    // reset must happen for trophies as well as for items.
    item->Init(5, ObjectType::Res_coll_kraken_tentacle);
    Tooltip().Show(item, 1.0f, true);
    Tooltip().Show(trophy, 1.0f);
    EXPECT_FLOAT_EQ(body.lineSpacing(), normal);
    // An icon without an item opens nothing.
    Tooltip().Hide();
    // The tooltip was hidden first, so IsShown can only become true here if the empty item opened
    // it.
    item->Init(0, ObjectType::Obj_None);
    Tooltip().Show(item, 1.0f, true);
    EXPECT_FALSE(Tooltip().IsShown());
}

TEST_F(TrophyGuiTest, TheArtefactsWindowPagesThroughTheWorlds) {
    auto& found = game::Player::I().artefacts();
    // Indices count from 0 with six to a page: 1 and 3 fall on page 1, 24 and 29 on page 5, which
    // gives "2/6" on both and "0/6" on page 2.
    for (int k : {1, 3, 24, 29}) found[static_cast<std::size_t>(k)] = 1;
    Open("ArtefactsPanel");
    auto* panel = dynamic_cast<game::ArtefactsPanel*>(Windows().FindWindow("ArtefactsPanel"));
    ASSERT_NE(panel, nullptr);
    panel->ShowFirstPage();
    // Takes a page from 1 and a slot from 0; the picture is the slot's first child. Page 5, slot 0
    // is index 4 * 6 + 0 = 24, and its sprite number counts from 1: artefact_gui_25.
    const auto picture = [&](int page, int slot) {
        return panel->artefactsPanel[static_cast<std::size_t>(page - 1)]
            ->transform()
            ->GetChild(slot)
            ->GetChild(0)
            ->gameObject();
    };
    EXPECT_EQ(panel->countArtefacts_Label->text(), "2/6");
    EXPECT_FALSE(panel->PrevButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->NextButton->gameObject()->activeSelf());
    EXPECT_TRUE(picture(1, 1)->activeSelf());
    EXPECT_EQ(SpriteOf(picture(1, 1)), "artefact_gui_2");
    EXPECT_FALSE(picture(1, 0)->activeSelf());
    panel->OnButtonNext_Clicked();
    EXPECT_EQ(panel->countArtefacts_Label->text(), "0/6");
    EXPECT_TRUE(panel->PrevButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->artefactsPanel[1]->activeSelf());
    EXPECT_FALSE(panel->artefactsPanel[0]->activeSelf());
    // Five presses from page 2, where three reach the last page; the extra two must leave the page
    // at 5.
    for (int k = 0; k < 5; ++k) panel->OnButtonNext_Clicked();
    EXPECT_EQ(panel->currentPanel, 5);
    EXPECT_EQ(panel->countArtefacts_Label->text(), "2/6");
    EXPECT_FALSE(panel->NextButton->gameObject()->activeSelf());
    EXPECT_EQ(SpriteOf(picture(5, 0)), "artefact_gui_25");
    EXPECT_EQ(SpriteOf(picture(5, 5)), "artefact_gui_30");
    // Six presses back from page 5, where four are enough, check the same stop at page 1.
    for (int k = 0; k < 6; ++k) panel->OnButtonPrev_Clicked();
    EXPECT_EQ(panel->currentPanel, 1);
}

TEST_F(TrophyGuiTest, ThePauseWindowOpensBothScreensAndTheirBackReturnsToIt) {
    game::GameGUIManager::I()->OpenPausePanel();
    ASSERT_TRUE(level.StepUntil([&] { return Shown("PausePanel"); }, 2.0));
    level.StepSeconds(0.6);
    for (const char* screen : {"AchievementsPanel", "ArtefactsPanel"}) {
        // The second letter tells the two names apart: "AchievementsPanel" has a 'c' there,
        // "ArtefactsPanel" an 'r'.
        const std::string button =
            std::string("Button") + (screen[1] == 'c' ? "Trophies" : "Artefacts");
        engine::Find("GUI/PausePanel/" + button)
            ->GetComponent<toolkit::TouchItem>()
            ->SimulateClick();
        ASSERT_TRUE(level.StepUntil([&] { return Shown(screen); }, 2.0)) << screen;
        level.StepSeconds(0.6);
        engine::Find(std::string("GUI/") + screen + "/ButtonOk")
            ->GetComponent<toolkit::TouchItem>()
            ->SimulateClick();
        // Both halves are needed: the pause window must be back and the screen must have left the
        // shown list.
        ASSERT_TRUE(level.StepUntil([&] { return Shown("PausePanel") && !Shown(screen); }, 2.0))
            << screen;
        level.StepSeconds(0.6);
    }
}

}  // namespace
