// The level's frame piece by piece: the goal window's content, the pause window and its
// confirmations, the guide, the finish window's banking and buttons, the level's result, the
// comic that follows certain levels, restarting, and playing without the opening.
#include <gtest/gtest.h>

#include "game/data/LocalizationManager.h"

#include "LevelFrameSupport.h"
#include "engine/Files.h"
#include "game/core/AppTimer.h"
#include "game/data/GameData.h"
#include "game/frontend/Guide.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/gui/Inventory.h"
#include "game/presentation/AudioManager.h"

namespace {

using frametest::FrameTest;
using frametest::LevelSpec;
using game::FinishPanel;
using game::GameGUIManager;
using game::StartPanel;

// Tests of the level's windows, most of them starting from a level opened by taps and some going
// on to a met goal. Open and Win carry the shared path, and each test then looks at the window,
// clock, profile or save file it is about. The ASSERT macros inside these helpers return from the
// helper only, so a failed opening is reported but the calling test still runs on.
class LevelFrameTest : public FrameTest {
protected:
    // The level through the goal window and the start message, by the player's taps.
    void Open(int level = 1, const LevelSpec& spec = {}) {
        ASSERT_TRUE(LoadLevel(level, spec));
        ASSERT_TRUE(WaitShown("StartPanel"));
        ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
        // The result is not checked: a level without a story passes straight through once the
        // start message is up, and the wait on the next line catches a dialog that never closed.
        PassStory();
        ASSERT_TRUE(WaitShown("StartMessage"));
        ASSERT_TRUE(TapButton("StartMessage/Content/ButtonOk"));
        // The clock runs only after the start message's OK, so a test that needs level time to
        // pass can rely on a scale of 1 from here.
        ASSERT_EQ(Scale(), 1.0f);
    }
    // The level's goal met and the finish window shown.
    void Win(int wood = 5) {
        // The goal is met through the stock, without workers. The default of 5 wood covers the
        // wood goal of the default level; the finish window then follows by itself within the
        // wait.
        game::ResourcesAmount add;
        add.Setwood(wood);
        player().AddResources(add, engine::Vector3{});
        ASSERT_TRUE(WaitShown("FinishPanel", 6));
    }
    GameGUIManager& Gui() { return *GameGUIManager::I(); }
};

TEST_F(LevelFrameTest, TheGoalWindowListsTheGoalsAndHandsOverTheStartingItems) {
    LevelSpec spec;
    spec.extraGoals = 2;
    // Two rows of one item at the limit of a count give that limit, not a debt.
    spec.items = {{1, 2}, {75, 1}, {5, 2147483647}, {5, 2147483647}};
    ASSERT_TRUE(LoadLevel(1, spec));
    ASSERT_TRUE(WaitShown("StartPanel"));
    auto* goal = Window<StartPanel>("StartPanel");
    // Two extra goals on top of the wood goal fill three slots; the rest must be hidden.
    for (int k = 0; k < StartPanel::kGoalSlots; ++k) {
        EXPECT_EQ(goal->tasks[k]->transform()->parent()->gameObject()->activeSelf(), k < 3) << k;
    }
    EXPECT_EQ(goal->startPictureSprite->spriteName(), "sp_world01");
    // Item N lives in slot 27 + N.
    EXPECT_EQ(player().resourcesHave[28], 2);
    EXPECT_EQ(player().resourcesHave[102], 1);
    // The two rows of item 5 would add up to twice the limit of an int and wrap to a negative
    // number; the sum stops at the limit.
    EXPECT_EQ(player().resourcesHave[32], 2147483647);
    // The inventory shows them in cells, in item order.
    const auto* inventory = game::InventoryResourcesManager::Find();
    ASSERT_NE(inventory, nullptr);
    // Indices are one less than the item numbers, so items 1, 5 and 75 give 0, 4 and 74. The two
    // rows of item 5 make a single entry, which puts item 75 in the third cell, number 2.
    EXPECT_EQ(inventory->inventoryItemsOrder, (std::vector<int>{0, 4, 74}));
    const auto* cells = game::CellsPanel::Find();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->FindCell("ico_res_Res_inv_it1_castiron_ingot", false), 0);
    EXPECT_EQ(cells->FindCell("ico_res_Res_inv_it75", false), 2);
}

TEST(StartPanelPicture, ThePictureFollowsThePartOfTheWorld) {
    // The levels sit at the edges of the parts: 13 and 14, 25 and 26, 49 and 50 each lie on two
    // sides of a change.
    const std::pair<int, const char*> cases[] = {
        {1, "sp_world01"},  {13, "sp_world01"}, {14, "sp_world02"}, {25, "sp_world02"},
        {26, "sp_world03"}, {49, "sp_world04"}, {50, "sp_world05"}, {59, "sp_world05"}};
    for (const auto& [level, name] : cases) EXPECT_STREQ(StartPanel::WorldPicture(level), name);
}

TEST_F(LevelFrameTest, PauseStopsTheClockAndItsConfirmationsLeadWhereTheySay) {
    Open();
    std::vector<game::AudioClipId>& sounds = game::AudioManager::I()->playedSounds;
    // The taps that opened the level have left their sounds in the record; clearing it leaves just
    // the pause button's click to compare.
    sounds.clear();
    ASSERT_TRUE(TapButton("BottomPanelAnchor/BottomPanel/ButtonPause"));
    ASSERT_TRUE(WaitShown("PausePanel"));
    EXPECT_EQ(sounds, std::vector<game::AudioClipId>{game::AudioClipId::sound_btn_click})
        << "a button clicks";
    EXPECT_EQ(Scale(), 0.0f);
    const float frozen = Timer().levelTime;

    // No on a confirmation goes back to the pause window; the clock stays stopped throughout.
    for (const char* button : {"ButtonRestart", "ButtonMap", "ButtonMenu"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(TapButton(std::string("PausePanel/") + button));
        ASSERT_TRUE(WaitShown("ConfirmPanel"));
        EXPECT_FALSE(Shown("PausePanel"));
        ASSERT_TRUE(TapButton("ConfirmPanel/ButtonNo"));
        ASSERT_TRUE(WaitShown("PausePanel"));
        EXPECT_EQ(Scale(), 0.0f);
    }
    // The title is shared by all confirmations and keeps its last value, here that of the menu
    // button, the last one in the loop.
    EXPECT_EQ(game::GUIPanelsParams::confirmTitle,
              game::LocalizationManager::GetLocalizedString("pause_txt_header_exit_to_menu"));
    // A second of frames at scale 0 must add nothing to the level time; the same second after
    // Continue must add some.
    h.StepSeconds(1);
    EXPECT_EQ(Timer().levelTime, frozen);

    ASSERT_TRUE(TapButton("PausePanel/ButtonContinue"));
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(Window<game::PausePanel>("PausePanel")->_uiBlocker->activeSelf());
    h.StepSeconds(1);
    EXPECT_GT(Timer().levelTime, frozen);
}

TEST_F(LevelFrameTest, LeavingFromThePauseWindow) {
    struct Case {
        const char* button;
        const char* scene;
    };
    // Leaving ends in the Loader scene, so the second round has to open the level again from the
    // start. Open also checks that the clock stopped by the first round's pause runs again.
    for (const Case c : {Case{"ButtonMap", "MetaMap"}, Case{"ButtonMenu", "MainMenu"}}) {
        SCOPED_TRACE(c.button);
        Open();
        ASSERT_TRUE(TapButton("BottomPanelAnchor/BottomPanel/ButtonPause"));
        ASSERT_TRUE(WaitShown("PausePanel"));
        ASSERT_TRUE(TapButton(std::string("PausePanel/") + c.button));
        ASSERT_TRUE(WaitShown("ConfirmPanel"));
        ASSERT_TRUE(TapButton("ConfirmPanel/ButtonYes"));
        // The fixture registers Loader as an empty scene, so the game rests there and the scene it
        // was to load next can be read from the player.
        ASSERT_TRUE(
            h.StepUntil([] { return engine::SceneManager::activeSceneName() == "Loader"; }, 3));
        EXPECT_EQ(player().NextScene(), c.scene);
    }
}

TEST_F(LevelFrameTest, ContinueWhileTheStoryDialogIsOpenLeavesTheClockStopped) {
    Open();
    Gui().OpenPausePanel();
    ASSERT_TRUE(WaitShown("PausePanel"));
    // The flag is static and set by hand in place of a real dialog. It is put back right after the
    // tap, before the check, so that it does not reach the tests that follow.
    game::DialogsManager::DialogActive = true;
    ASSERT_TRUE(TapButton("PausePanel/ButtonContinue"));
    game::DialogsManager::DialogActive = false;
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(LevelFrameTest, TheGuidePanelPausesTheLevelUntilClosed) {
    Open();
    ASSERT_TRUE(TapButton("BottomPanelAnchor/BottomPanel/ButtonGuide"));
    // The guide is a plain object switched on and off, not a window of the window manager, so its
    // active flag is checked instead of the list of shown windows.
    EXPECT_TRUE(Gui().guidePanel->activeSelf());
    EXPECT_EQ(Scale(), 0.0f);
    ASSERT_TRUE(TapButton("LevelsGuidePanel/ButtonClose"));
    EXPECT_FALSE(Gui().guidePanel->activeSelf());
    EXPECT_EQ(Scale(), 1.0f);
    // The first level has a tutorial: its switch shows, even while the tutorial is off.
    EXPECT_TRUE(Gui().changeTutorialEnabledButton->activeSelf());
}

TEST_F(LevelFrameTest, TheGuideShowsTheLevelsPictureOverTheLevelAndHidesTheBars) {
    Open(3);
    ASSERT_TRUE(TapButton("BottomPanelAnchor/BottomPanel/ButtonGuide"));
    auto* guide = Gui().guidePanel->GetComponent<game::LevelCollectorsGuidePanel>();
    ASSERT_NE(guide, nullptr);
    // The picture's name carries the level number in two digits: level 3 gives 03.
    EXPECT_EQ(guide->InstructionImage->spriteName(), "Guide/screenshot_03.png");
    for (const auto* bar : {&guide->TopPanel, &guide->TopRightPanel, &guide->BottomPanel})
        EXPECT_FALSE((*bar)->activeSelf());
    EXPECT_TRUE(Gui().uiBlocker->activeSelf());
    ASSERT_TRUE(TapButton("LevelsGuidePanel/ButtonClose"));
    for (const auto* bar : {&guide->TopPanel, &guide->TopRightPanel, &guide->BottomPanel})
        EXPECT_TRUE((*bar)->activeSelf());
    EXPECT_FALSE(Gui().uiBlocker->activeSelf());
}

TEST_F(LevelFrameTest, ClosingTheGuideLeavesTheClockAndTheBlockerAsItFoundThem) {
    struct Case {
        const char* what;
        float scale;
        bool blocker;
    };
    const Case cases[] = {
        {"a running level", 1.0f, false},
        {"a pause behind the guide", 0.0f, false},
        {"the blocker already on", 1.0f, true},
        {"a paused and blocked level", 0.0f, true},
    };
    // One level serves all the cases, as each sets the clock and the blocker itself before opening
    // the guide.
    Open();
    for (const Case& c : cases) {
        game::AppTimer::I()->SetGameTimeScale(c.scale);
        Gui().UIBlockerSetActive(c.blocker);
        Gui().OpenLevelGuidePanel();
        // A frame passes with the guide open, so the checks see the state it holds and not just
        // the one set by the opening call.
        h.Step();
        EXPECT_EQ(Scale(), 0.0f) << c.what;
        EXPECT_TRUE(Gui().uiBlocker->activeSelf()) << c.what;
        ASSERT_TRUE(TapButton("LevelsGuidePanel/ButtonClose")) << c.what;
        // The scale must be the one found on opening. Setting it to 1 on every close would start a
        // level that was paused behind the guide.
        EXPECT_EQ(Scale(), c.scale) << c.what;
        EXPECT_EQ(Gui().uiBlocker->activeSelf(), c.blocker) << c.what;
    }
}

TEST_F(LevelFrameTest, APerfectFinishShowsTheExpertButtonsAndThreeStars) {
    Open();
    Win();
    auto* finish = Window<FinishPanel>("FinishPanel");
    EXPECT_FALSE(finish->buttonGroupNormal->activeSelf());
    EXPECT_TRUE(finish->buttonGroupExpert->activeSelf());
    // The stars come one after another, 0.2 s apart, so the third is out only after the 0.45 s
    // that suffice for two.
    h.StepSeconds(0.7);
    for (const auto& star : finish->stars) EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(player().levelStars()[0], 3);
    EXPECT_EQ(game::AnalyticsEvents::Texts().back(), "Level - Stars: 1 - 3");
}

TEST_F(LevelFrameTest, TheFinishEarnsTheCollectorTrophyOnceEveryItemIsFound) {
    for (int& mark : player().collectionitemUnlock()) mark = 1;
    // One gap among the marks is enough to withhold the trophy. The first finish shows that, and
    // the second differs from it only in this mark.
    player().collectionitemUnlock()[13] = 0;
    Open();
    Win();
    const auto collector = static_cast<std::size_t>(game::AchievementType::AllCollectionItems);
    EXPECT_EQ(player().achievements()[collector], 0) << "one item is still missing";
    player().collectionitemUnlock()[13] = 1;
    Open();
    Win();
    EXPECT_EQ(player().achievements()[collector], 1);
    // The trophy is read from the bytes on disk, since the player in memory would show it even if
    // the finish had not saved.
    const auto bytes = engine::Files::ReadAll(engine::Paths::SaveFolder() / "player.dat");
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    const auto saved = game::ReadGameData(*bytes, error);
    ASSERT_TRUE(saved.has_value()) << error;
    EXPECT_EQ(saved->ids.Find("Tester")->achievements[collector], 1);
}

TEST_F(LevelFrameTest, AReplayWithFewerStarsKeepsTheBestAndTheLastLevelStaysTheHighest) {
    player().levelStars()[0] = 3;
    // The three seconds put the run past the first two numbers of the spec, 1 and 2, but well
    // under the third, 500, which gives one star.
    Open(1, LevelSpec(1, 2, 500));
    h.StepSeconds(3);
    Win();
    EXPECT_EQ(player().currStarsAmount, 1);
    // Stars are stored from index 0, so level 1 is entry 0 and level 59 is entry 58.
    EXPECT_EQ(player().levelStars()[0], 3);

    // Finishing a level normally opens the next, but 59 is the last, so the highest level must not
    // move on to 60.
    player().SetMaxAvailableLevel(59);
    Open(59);
    Win();
    EXPECT_EQ(player().MaxAvailableLevel(), 59);
    EXPECT_EQ(player().levelStars()[58], 3);
}

TEST_F(LevelFrameTest, RestartReloadsTheLevelAtOnceWithoutSaving) {
    Open();
    Win();
    const auto file = engine::Paths::SaveFolder() / "player.dat";
    // Taken after the win, whose finish has already written the file, so any difference found
    // later comes from the restart.
    const auto before = engine::Files::ReadAll(file);
    ASSERT_TRUE(before.has_value());
    player().SetMusicVolume(37);  // a change only a save would keep
    // Restarting loads the same scene under the same name, so only the instance id tells the new
    // frame from the old one.
    const auto old = Gui().GetInstanceID();
    ASSERT_TRUE(TapButton("FinishPanel/ButtonsExpert/ButtonRestart"));
    // Inited() has to come first: Gui() dereferences the instance, and during the reload there may
    // be none.
    ASSERT_TRUE(
        h.StepUntil([&] { return GameGUIManager::Inited() && Gui().GetInstanceID() != old; }, 3));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Game_temp");
    EXPECT_EQ(player().CurrentLevel(), 1);
    EXPECT_EQ(engine::Files::ReadAll(file), before);
    EXPECT_EQ(game::AnalyticsEvents::Texts().back(), "Restart Level: 1");
}

TEST_F(LevelFrameTest, PlayingWithoutTheOpeningSkipsItsWindows) {
    ASSERT_TRUE(LoadLevel(1));
    // Takes the place of the taps in Open: the clock runs at once, with no goal window or start
    // message.
    h.DismissStart();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(Timer()._levelstart);
    // Leaves time for a window that opens with a delay to show up before the containers are
    // checked to be empty.
    h.StepSeconds(3);
    EXPECT_TRUE(Windows().isContainersEmpty());
    EXPECT_FALSE(Gui().shadowScene->gameObject()->activeSelf());
    EXPECT_EQ(Gui().bottomPanelAnim->CurrentClip(), "bottom_panel_show");
}

// ---- the finish window's banking ----

TEST(FinishPanelNeeds, EachProgressionLevelNeedsItsAmount) {
    // Levels 0 to 9 have amounts of their own; below 0 and from 10 on, the need is a flat 100.
    const std::pair<int, int> cases[] = {{-1, 100}, {0, 12},   {1, 25},  {5, 400},
                                         {9, 6400}, {10, 100}, {40, 100}};
    for (const auto& [level, need] : cases) EXPECT_EQ(FinishPanel::NeededAmount(level), need);
}

TEST_F(LevelFrameTest, TheFinishWindowBanksTheStockIntoTheProgressions) {
    struct Case {
        const char* name;
        int level, value, food;
        int levelAfter, valueAfter, foodAfter;
        float bar;
        const char *shown, *need;
    };
    // Each step pays the need of the current level. A food stock of 30 pays 12 and leaves 18 of
    // the next 25. With 10 nothing is paid and the stock stays, yet the bar shows 10 of 12. A
    // stock of 1000 pays 12, 25 and 50, leaving 913, and stops after three steps although the next
    // need of 100 is covered. From level 10, 50 and 60 make 110, which pays 100 and leaves 10.
    const Case cases[] = {
        {"one step", 0, 0, 30, 1, 18, 0, 18.0f / 25, "18", "25"},
        {"not enough", 0, 0, 10, 0, 0, 10, 10.0f / 12, "10", "12"},
        {"three steps at most", 0, 0, 1000, 3, 913, 0, 1.0f, "913", "100"},
        {"a hundred from level 10", 10, 50, 60, 11, 10, 0, 0.1f, "10", "100"},
        // A stock and a carry at the limits of a count: the bank stops at the limit.
        {"at the limits of a count", 0, 2147483647 - 12, 2147483647, 3, 2147483647 - 75, 0, 1.0f,
         "2147483572", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is made by hand, with no level loaded, and gets widgets for its first slot
        // only, the one that shows food.
        engine::GameObject* go = engine::GameObject::Create("Finish");
        auto* panel = go->AddComponent<FinishPanel>();
        auto* bar = engine::GameObject::Create("Bar")->AddComponent<toolkit::ProgressBar>();
        auto* have = engine::GameObject::Create("Have")->AddComponent<toolkit::TextMesh>();
        auto* need = engine::GameObject::Create("Need")->AddComponent<toolkit::TextMesh>();
        panel->resourceBar[0] = bar;
        panel->textValuePlayer[0] = have;
        panel->textValueNeed[0] = need;
        player().Setresource1_level(c.level);
        player().Setresource1_value(c.value);
        player().resourcesHave.Setfood(c.food);
        panel->ShowResourcesStatistic();
        EXPECT_EQ(player().resource1_level(), c.levelAfter);
        EXPECT_EQ(player().resource1_value(), c.valueAfter);
        EXPECT_EQ(player().resourcesHave.food(), c.foodAfter);
        // The bar is a fraction of the need and stops at 1, even where the text shows 913 of 100.
        EXPECT_NEAR(bar->Value(), c.bar, 1e-5f);
        EXPECT_EQ(have->text(), c.shown);
        EXPECT_EQ(need->text(), c.need);
    }
}

// ---- leaving a finished level ----

TEST_F(LevelFrameTest, TheComicOfALevelFollowsItsFirstFinishOnly) {
    const std::pair<int, const char*> comics[] = {
        {13, "Comics02"}, {25, "Comics03"}, {37, "Comics04"}, {49, "Comics05"}, {59, "Comics07"}};
    for (const auto& [level, scene] : comics) {
        SCOPED_TRACE(level);
        // The call has an effect: it marks the comic as shown. That is why the same question asked
        // again gives the map, and why the two lines cannot change places.
        EXPECT_EQ(GameGUIManager::NextSceneAfterLevel(level), scene);
        EXPECT_EQ(GameGUIManager::NextSceneAfterLevel(level), "MetaMap");
    }
    // The marks are indexed from 0 by the comic's number, so Comics07 is entry 6. No level in the
    // list leads to number 6, and its entry 5 stays clear.
    EXPECT_EQ(player().comicsShowed()[6], 1);
    EXPECT_EQ(player().comicsShowed()[5], 0);
    EXPECT_EQ(GameGUIManager::NextSceneAfterLevel(12), "MetaMap");
}

TEST_F(LevelFrameTest, ContinueAfterLevelThirteenLeadsToItsComic) {
    Open(13);
    Win();
    // The goal was met at once, which earns three stars, and then the expert group of buttons is
    // the one on screen.
    ASSERT_TRUE(TapButton("FinishPanel/ButtonsExpert/ButtonContinue"));
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::activeSceneName() == "Loader"; }, 3));
    EXPECT_EQ(player().NextScene(), "Comics02");
    EXPECT_EQ(player().CurrentLevel(), 14);
    // Loading replaces what is in memory with the saved profile, so the mark must have been saved
    // before the scene changed.
    player().Load();
    EXPECT_EQ(player().comicsShowed()[1], 1);
}

}  // namespace
