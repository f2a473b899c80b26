// The meta map: what each level's spot shows, choosing a level, the ways on, and the
// developer's key.
#include "FrontendTestSupport.h"
#include "engine/Input.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/MetaMap.h"

namespace fronttest {
namespace {

using game::MapLevelButton;
using game::MetaMapManager;
using game::Player;

class MetaMapTest : public FrontendTest {
protected:
    void EnterMap() {
        Enter("MetaMap");
        StepSeconds(1.0);
    }
    // Finds buttons on the half of the map that is showing; for a level on the hidden half it
    // returns null.
    static MapLevelButton* Button(int level) {
        for (MapLevelButton* b : engine::FindObjectsOfType<MapLevelButton>())
            if (b->levelNum == level) return b;
        return nullptr;
    }
    // Has no null check, so call it only for a level whose half is showing.
    static std::string Spot(int level) { return Button(level)->buttonSprite->spriteName(); }
};

TEST_F(MetaMapTest, TheSpotTellsTheLevelsState) {
    struct Case {
        int level, maxAvailable, current, stars;
        const char* spot;
    };
    // A level above the highest open one is locked whatever else holds: 5 against 4 gives spot_1.
    // Level 4, both newest and current, shows spot_2 despite its 2 stars. For the finished level
    // 3, 3, 2 and 1 stars give spot_5, spot_4 and spot_3, while 0 and -1 fall back to spot_2.
    const Case cases[] = {
        {5, 4, 1, -1, "spot_1"}, {4, 4, 4, 2, "spot_2"}, {3, 4, 4, 3, "spot_5"},
        {3, 4, 4, 2, "spot_4"},  {3, 4, 4, 1, "spot_3"}, {3, 4, 4, 0, "spot_2"},
        {3, 4, 4, -1, "spot_2"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MapLevelButton::SpotFor(c.level, c.maxAvailable, c.current, c.stars), c.spot)
            << c.level;
}

TEST_F(MetaMapTest, AFreshProfileHasOnlyLevelOneOpen) {
    AddProfile("Ann");
    EnterMap();
    EXPECT_EQ(engine::FindObjectsOfType<MapLevelButton>().size(), 49u) << "the first half";
    EXPECT_EQ(Spot(1), "spot_2");
    EXPECT_TRUE(Button(1)->flag->activeSelf());
    EXPECT_FALSE(Button(1)->starsGroup->activeSelf());
    for (int level = 2; level <= 49; ++level) EXPECT_EQ(Spot(level), "spot_1") << level;
}

TEST_F(MetaMapTest, ClickingChoosesAnOpenLevelOnly) {
    AddProfile("Ann");
    Player& player = Player::I();
    player.SetMaxAvailableLevel(3);
    // The array counts from zero, so index 0 holds the stars of level 1 and index 1 those of level
    // 2.
    player.levelStars()[0] = 2;
    player.levelStars()[1] = 0;
    EnterMap();
    ASSERT_TRUE(Tap("MetaMap/Map1/Level1"));
    EXPECT_EQ(player.CurrentLevel(), 1);
    EXPECT_TRUE(Button(1)->starsGroup->activeSelf());
    // Two stars light indices 0 and 1, so index 2 is the first that stays dark.
    EXPECT_TRUE(Button(1)->stars[1]->activeSelf());
    EXPECT_FALSE(Button(1)->stars[2]->activeSelf());
    ASSERT_TRUE(Tap("MetaMap/Map1/Level2"));
    EXPECT_EQ(player.CurrentLevel(), 2);
    EXPECT_EQ(Spot(1), "spot_4");
    // A finished level with no stars looks like an open one.
    ASSERT_TRUE(Tap("MetaMap/Map1/Level3"));
    EXPECT_EQ(Spot(2), "spot_2");
    // Changing the half hides the selection effect. The second tap returns to the first half,
    // where Level9 can be reached, and the effect is still off until a level is clicked.
    Tap("MetaMap/BottomPanel/ButtonChangeMap");
    EXPECT_FALSE(MetaMapManager::I()->selectEffect->activeSelf());
    Tap("MetaMap/BottomPanel/ButtonChangeMap");
    ASSERT_TRUE(Tap("MetaMap/Map1/Level9"));
    EXPECT_EQ(player.CurrentLevel(), 3) << "a locked level is not chosen";
    EXPECT_TRUE(MetaMapManager::I()->selectEffect->activeSelf()) << "but the map refreshes";
}

TEST_F(MetaMapTest, FromLevelFiftyTheSecondHalfShowsFirst) {
    AddProfile("Ann");
    Player::I().SetCurrentLevel(50);
    EnterMap();
    EXPECT_FALSE(MetaMapManager::I()->Map1->activeSelf());
    EXPECT_TRUE(MetaMapManager::I()->Map2->activeSelf());
    EXPECT_NE(Button(59), nullptr);
    EXPECT_EQ(Spot(50), "spot_2");
}

TEST_F(MetaMapTest, PlayOnLevelFiftyShowsTheSixthComicOnce) {
    AddProfile("Ann");
    Player::I().SetCurrentLevel(50);
    EXPECT_EQ(MetaMapManager::ChooseSceneForPlay(), "Comics06");
    // The first call marked the comic as shown, so the same call now starts the level, and its
    // analytics event is the last one sent.
    EXPECT_EQ(MetaMapManager::ChooseSceneForPlay(), "Game_temp");
    EXPECT_EQ(game::AnalyticsManager::Sent().back().first, "LevelStarted");
}

TEST_F(MetaMapTest, PlayStartsTheChosenLevelThroughTheLoader) {
    AddProfile("Ann");
    Player::I().SetMaxAvailableLevel(2);
    EnterMap();
    ASSERT_TRUE(Tap("MetaMap/Map1/Level2"));
    ASSERT_TRUE(Tap("MetaMap/BottomPanel/ButtonPlay"));
    ASSERT_TRUE(WaitScene("Loader", 2));
    EXPECT_EQ(Player::I().NextScene(), "Game_temp");
    // The loader holds a level for over four seconds, so this wait needs a much larger limit than
    // the one for the loader itself.
    ASSERT_TRUE(WaitScene("Game_temp", 8));
    EXPECT_EQ(Player::I().CurrentLevel(), 2);
}

TEST_F(MetaMapTest, TheKeyThatOpensEveryLevelNeedsCheatsAndADebugBuild) {
    AddProfile("Ann");
    EnterMap();
    eng.backend.PressKey(engine::Key::O);
    Step(2);
    EXPECT_EQ(Player::I().MaxAvailableLevel(), 1) << "cheats are off in the settings";
    // This settings object is shared, so the flag is put back at the end. The checks in between
    // are EXPECTs, which do not leave the test early; a failing ASSERT would skip the reset.
    game::ProjectSettings::I()->isCheatEnabled = true;
    eng.backend.PressKey(engine::Key::O);
    Step(2);
#ifdef NDEBUG
    EXPECT_EQ(Player::I().MaxAvailableLevel(), 1);
#else
    EXPECT_EQ(Player::I().MaxAvailableLevel(), 59);
    // Index 47 is level 48, the last to get three stars here; index 48, level 49, gets one.
    EXPECT_EQ(Player::I().levelStars()[47], 3);
    EXPECT_EQ(Player::I().levelStars()[48], 1);
    EXPECT_EQ(Spot(2), "spot_5");
#endif
    game::ProjectSettings::I()->isCheatEnabled = false;
}

TEST_F(MetaMapTest, ALevelNumberOutsideTheRoadHarmsNothing) {
    AddProfile("Ann");
    EnterMap();
    MapLevelButton* button = Button(1);
    // Just outside both ends and far beyond: the road runs from 1 to 59, so 0 would index -1 in a
    // zero-based array and 60 would be one past its last level.
    for (int level : {0, -3, 60, 1000}) {
        button->levelNum = level;
        button->UpdateButton();
        button->OnClick();
        EXPECT_EQ(Player::I().CurrentLevel(), 1) << level;
    }
}

}  // namespace
}  // namespace fronttest
