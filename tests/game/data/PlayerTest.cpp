// The player facade: settings, profiles, progress and the running level's stock.
#include "game/data/Player.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/PlayerSaveFolder.h"
#include "game/data/PlayerTestData.h"

namespace {

using game::GameData;
using game::Player;
using game::PlayerProfile;
using game::ResourcesAmount;
using game::ResourceType;

// A player over its own profile holder in a fresh save folder, with one profile selected.
class PlayerTest : public player_test::SaveFolderTest {
protected:
    // Building the fixture already writes a save: AddPlayer stores "Player" to disk and selects
    // it. Later OnDisk() checks rely on this, for example the one that still finds music volume 15
    // after the setters have run.
    PlayerTest() : player(profile) { player.AddPlayer("Player"); }

    // The save as it is on disk now.
    GameData OnDisk() {
        // A new PlayerProfile reads the save file when it is built, so this shows what was written
        // and not what the fixture's profile holds in memory. The data is returned by value: a
        // pointer from Find on the result is good only until the end of that statement.
        PlayerProfile fresh;
        return fresh.data;
    }

    // The profile must stay declared before the player, which is built from it. The save folder is
    // set earlier still, in the base class constructor, and is reset only after both members are
    // gone.
    PlayerProfile profile;
    Player player;
};

using PlayerFirstRunTest = player_test::SaveFolderTest;

// Uses the bare save folder fixture, because PlayerTest would already have added a profile and
// written a file. Building the profile and the player writes nothing; the first file appears with
// AddPlayer.
TEST_F(PlayerFirstRunTest, TheFirstProfileIsSavedWithTheFirstRunSettings) {
    PlayerProfile empty;
    Player first(empty);
    EXPECT_EQ(first.SelectedId(), "");
    EXPECT_TRUE(first.Ids().empty());
    EXPECT_EQ(first.nextScene, "Game_temp");
    EXPECT_TRUE(first.IsNeedCheckRatePanelState);
    EXPECT_FALSE(engine::Files::Exists(PlayerProfile::FilePath()));

    first.AddPlayer("Player");
    const GameData disk = PlayerProfile().data;
    EXPECT_EQ(disk.ids.Keys(), std::vector<std::string>{"Player"});
    EXPECT_EQ(disk.selectedId, "Player");
    EXPECT_EQ(disk.musicVolume, 15);
    EXPECT_EQ(disk.soundVolume, 15);
    EXPECT_TRUE(disk.fullscreen);
    EXPECT_EQ(disk.LevelsCountToShowRatePanel, 7);
    // p refers into disk, which is why the loaded data is kept in a named variable and not read
    // from a temporary.
    const game::PlayerData& p = *disk.ids.Find("Player");
    EXPECT_TRUE(p == game::PlayerData());
    EXPECT_TRUE(p.tutorialEnabled && p.dialogEnabled);
    EXPECT_EQ(p.currentLevel, 1);
    EXPECT_EQ(p.maxAvailableLevel, 1);
    EXPECT_EQ(p.complexity, 1);
    // Level n is stored at index n - 1, so index 58 belongs to level 59, the highest one. The
    // value -1 means the level was never finished; 0 is a finish without stars.
    EXPECT_EQ(p.levelStars[58], -1);
    EXPECT_EQ(p.inventoryitemOrder[23], -1);
    EXPECT_EQ(p.inventoryitemUnlock.size(), 76u);
}

TEST_F(PlayerTest, VolumesAndSwitchesKeepToTheirRanges) {
    int music = 0, sound = 0;
    player.event_music_volume_changed.Add([&music] { ++music; });
    player.event_sound_volume_changed.Add([&sound] { ++sound; });
    player.SetMusicVolume(150);
    EXPECT_EQ(player.MusicVolume(), 100);
    player.SetMusicVolume(-5);
    EXPECT_EQ(player.MusicVolume(), 0);
    EXPECT_TRUE(player.IsMuteMusic());
    player.SetSoundVolume(37);
    player.SetIsMuteSound(false);  // unmuting means full volume, whatever it was
    EXPECT_EQ(player.SoundVolume(), 100);
    player.SetIsMuteSound(true);
    EXPECT_EQ(player.SoundVolume(), 0);
    // Music was set twice (150 became 100, -5 became 0). Sound was set three times: to 37, to 100
    // by unmuting and to 0 by muting. The mute switch raises the volume event as well.
    EXPECT_EQ(music, 2);
    EXPECT_EQ(sound, 3);

    player.SetLevelsCountToShowRatePanel(-1);
    EXPECT_EQ(player.LevelsCountToShowRatePanel(), 0);
    player.SetLevelsCountToShowRatePanel(5);
    EXPECT_EQ(player.LevelsCountToShowRatePanel(), 5);
    player.SetSystemCursor(true);
    EXPECT_TRUE(player.SystemCursor());

    std::vector<std::tuple<bool, int, int>> modes;
    // The handler is static and holds a reference to the local vector, so it has to be cleared
    // before the vector goes out of scope.
    Player::screenModeHandler = [&modes](bool full, int w, int h) {
        modes.emplace_back(full, w, h);
    };
    player.SetFullscreen(false);
    player.SetFullscreen(true);
    Player::screenModeHandler = nullptr;
    EXPECT_TRUE(player.Fullscreen());
    EXPECT_EQ(modes,
              (std::vector<std::tuple<bool, int, int>>{{false, 1366, 768}, {true, 1366, 768}}));
    // Setters never save by themselves.
    EXPECT_EQ(OnDisk().musicVolume, 15);
}

// The tutorial and the dialog are both on in a new profile, so the first call for each changes
// nothing and still counts. That gives two tutorial events and one dialog event.
TEST_F(PlayerTest, SettingASwitchRaisesItsEventEvenWhenUnchanged) {
    int tutorial = 0, dialog = 0;
    player.event_tutorial_enabled_changed.Add([&tutorial] { ++tutorial; });
    player.event_dialog_enabled_changed.Add([&dialog] { ++dialog; });
    player.SetTutorialEnabled(true);
    player.SetTutorialEnabled(false);
    player.SetDialogEnabled(true);
    EXPECT_EQ(tutorial, 2);
    EXPECT_EQ(dialog, 1);
    EXPECT_FALSE(player.TutorialEnabled());
}

TEST_F(PlayerTest, LevelsKeepToTheirRangeAndTheHighestOnlyRises) {
    player.SetCurrentLevel(60);
    EXPECT_EQ(player.CurrentLevel(), 59);
    EXPECT_EQ(player.MaxAvailableLevel(), 59);

    // Levels belong to the profile: "Second" becomes the selected one and starts at 1, untouched
    // by the 59 reached above. From here the highest level goes to 12, ignores 5, follows the
    // current level up to 20 and ignores -4.
    player.AddPlayer("Second");
    player.SetMaxAvailableLevel(12);
    player.SetCurrentLevel(0);
    EXPECT_EQ(player.CurrentLevel(), 1);
    EXPECT_EQ(player.MaxAvailableLevel(), 12);
    player.SetMaxAvailableLevel(5);
    EXPECT_EQ(player.MaxAvailableLevel(), 12);
    player.SetCurrentLevel(20);
    EXPECT_EQ(player.MaxAvailableLevel(), 20);
    player.SetMaxAvailableLevel(-4);
    EXPECT_EQ(player.MaxAvailableLevel(), 20);
}

TEST_F(PlayerTest, CountersKeepToTheirRanges) {
    // Each row names a setter and its getter as member pointers. The rows run in order on one
    // player, so the three wizard rows overwrite each other's value.
    struct Case {
        const char* name;
        void (Player::*set)(int);
        int (Player::*get)();
        int value, stored;
    };
    // The wizard count differs from the others above its range: 100 is kept, but 101 is stored as
    // 50, where the healer and garden tree counts turn 101 into 100. Negative values become 0 in
    // the rows that try them.
    const Case cases[] = {
        {"healer", &Player::SetHealerFullCount, &Player::HealerFullCount, 101, 100},
        {"wizard", &Player::SetWizardFullCount, &Player::WizardFullCount, 101, 50},
        {"wizard low", &Player::SetWizardFullCount, &Player::WizardFullCount, -1, 0},
        {"wizard", &Player::SetWizardFullCount, &Player::WizardFullCount, 100, 100},
        {"gremlin", &Player::SetGremlinFullCount, &Player::GremlinFullCount, -3, 0},
        {"humorist", &Player::SetHumoristFullCount, &Player::HumoristFullCount, 250, 100},
        {"worker", &Player::SetWorkerFullCount, &Player::WorkerFullCount, 42, 42},
        {"garden tree", &Player::SetgardentreeFullCount, &Player::gardentreeFullCount, 101, 100},
        {"repair", &Player::SetrepairbuildingFullCount, &Player::repairbuildingFullCount, -9, 0},
        {"troll", &Player::SetTrollFullCount, &Player::TrollFullCount, 7, 7},
    };
    for (const Case& c : cases) {
        (player.*c.set)(c.value);
        EXPECT_EQ((player.*c.get)(), c.stored) << c.name << " " << c.value;
    }
}

TEST_F(PlayerTest, SaveLevelDataKeepsTheBestResultAndSaves) {
    // Level 4 is index 3 in the arrays. The index, not the level number, also appears in the log
    // text checked further down.
    player.SetCurrentLevel(4);
    player.currStarsAmount = 0;
    player.SaveLevelData();
    EXPECT_EQ(player.levelStars()[3], 0);  // a finish with no stars still counts
    EXPECT_EQ(OnDisk().ids.Find("Player")->levelStars[3], 0);

    // Puts a better result in memory only. The next SaveLevelData brings two stars, keeps the
    // three and still writes the file, so the three reach the disk as well.
    player.levelStars()[3] = 3;
    player.currStarsAmount = 2;
    player.SaveLevelData();
    EXPECT_EQ(player.levelStars()[3], 3);
    EXPECT_EQ(OnDisk().ids.Find("Player")->levelStars[3], 3);
    EXPECT_EQ(player.maxComplexityStarslevels()[3], 0);

    engine::LogCapture log;
    // SelectedPlayerData gives access to the profile itself, so this changes the complexity in
    // place. At complexity 1 the finish left maxComplexityStarslevels at 0; three stars at
    // complexity 2 set it to 1.
    player.SelectedPlayerData().complexity = 2;
    player.currStarsAmount = 3;
    player.SaveLevelData();
    EXPECT_EQ(player.maxComplexityStarslevels()[3], 1);
    EXPECT_TRUE(log.Contains("level 3  complexity 2"));
    EXPECT_EQ(OnDisk().ids.Find("Player")->maxComplexityStarslevels[3], 1);
}

TEST_F(PlayerTest, ProfilesKeepTheirOrderAndTakeTheLatestFreedPlace) {
    std::vector<std::string> selected;
    player.event_selectedIdChanged.Add(
        [&selected](const std::string& name) { selected.push_back(name); });
    player.DeletePlayer();  // "Player" from the fixture
    player.AddPlayer("A");
    player.AddPlayer("B");
    player.AddPlayer("C");
    // B stands between A and C. Deleting it selects C, the profile after it, and leaves a free
    // place in the middle, which D then takes instead of going to the end.
    player.SelectPlayer("B");
    player.DeletePlayer();
    EXPECT_EQ(player.SelectedId(), "C");
    player.AddPlayer("D");
    EXPECT_EQ(player.Ids(), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(OnDisk().ids.Keys(), (std::vector<std::string>{"A", "D", "C"}));

    player.DeletePlayer();  // D, the selected one
    EXPECT_EQ(player.SelectedId(), "C");
    player.DeletePlayer();  // C
    EXPECT_EQ(player.SelectedId(), "A");
    // Two places freed: the most recently freed is taken first.
    player.AddPlayer("E");
    // D's place, the second, was freed before C's, the third. E therefore takes the third and F
    // the second, which gives A, F, E.
    player.AddPlayer("F");
    EXPECT_EQ(player.Ids(), (std::vector<std::string>{"A", "F", "E"}));
    // The empty name comes from deleting the only profile. After that each add, select and delete
    // raises the event exactly once with the name that is selected afterwards.
    EXPECT_EQ(selected,
              (std::vector<std::string>{"", "A", "B", "C", "B", "C", "D", "C", "A", "E", "F"}));
}

// The menu and the finish window learn when the save behind a new profile or a finished level
// failed; what changed stays in memory for the next save.
TEST_F(PlayerTest, AddPlayerAndSaveLevelDataTellWhetherTheirSaveWasWritten) {
    player.SetCurrentLevel(2);
    player.currStarsAmount = 2;
    EXPECT_TRUE(player.AddPlayer("Second"));
    EXPECT_TRUE(player.SaveLevelData());
    EXPECT_FALSE(player.AddPlayer("Second")) << "a taken name";

    // A full disk under the temporary file.
    const auto blocked = dir / "player.dat.tmp";
    // On Linux every write to /dev/full fails with ENOSPC. The save goes to the temporary file
    // first, so the link makes the save fail while the real file keeps its last good contents.
    std::filesystem::create_symlink("/dev/full", blocked);
    engine::LogCapture log;
    EXPECT_FALSE(player.AddPlayer("Third"));
    EXPECT_TRUE(log.Contains(std::strerror(ENOSPC)));
    // create_symlink throws if the path exists, so this line also shows that the failed save
    // removed its temporary file. The same clean-up lets the plain Save further down succeed.
    std::filesystem::create_symlink("/dev/full", blocked);
    player.SetCurrentLevel(2);  // of the new profile
    player.currStarsAmount = 3;
    EXPECT_FALSE(player.SaveLevelData());
    EXPECT_EQ(player.levelStars()[1], 3);
    // "Third" and its three stars exist only in memory at this point. The next Save that works
    // writes both, although the calls that made them reported failure.
    EXPECT_EQ(OnDisk().ids.Keys(), (std::vector<std::string>{"Player", "Second"}));
    EXPECT_TRUE(player.Save());
    EXPECT_EQ(OnDisk().ids.Find("Third")->levelStars[1], 3);
}

TEST_F(PlayerTest, DeletingTheLastNameSelectsTheOneBefore) {
    player.AddPlayer("B");
    player.AddPlayer("C");
    // C is selected and has no profile after it, so the selection falls back to B. With a later
    // profile present, that one would be chosen.
    player.DeletePlayer();
    EXPECT_EQ(player.SelectedId(), "B");
}

TEST_F(PlayerTest, AStaleSelectionReadsAsTheLastProfile) {
    player.AddPlayer("Zed");
    // Sets a name that no profile has. The getter then answers with the last name in the list
    // instead of the stale one, so callers get a profile that exists.
    player.SetSelectedId("nobody");
    EXPECT_EQ(player.SelectedId(), "Zed");
}

TEST_F(PlayerTest, ATakenNameKeepsItsProfile) {
    player.SetCurrentLevel(9);
    player.AddPlayer("Other");
    engine::LogCapture log;
    // The refused call changes neither the selection nor the stored profile: "Other" stays
    // selected and "Player" still has level 9. A second add must not reset an existing profile to
    // its starting values.
    player.AddPlayer("Player");
    EXPECT_TRUE(log.Contains("\"Player\" exists already"));
    EXPECT_EQ(player.SelectedId(), "Other");
    player.SelectPlayer("Player");
    EXPECT_EQ(player.CurrentLevel(), 9);
}

TEST_F(PlayerTest, ASeventhProfileIsRefusedAndLaterSavesStillWork) {
    // With "Player" from the fixture these five make six, the limit. The ASSERT stops the test if
    // that no longer holds, since the refusal below would then prove nothing.
    for (const char* name : {"B", "C", "D", "E", "F"}) player.AddPlayer(name);
    ASSERT_EQ(player.Ids().size(), static_cast<std::size_t>(Player::MAX_IDS));
    int selections = 0;
    player.event_selectedIdChanged.Add([&selections](const std::string&) { ++selections; });
    {
        // This capture has its own block so that the expected error is not mixed with the later
        // capture, which must stay empty while the save runs.
        engine::LogCapture log;
        player.AddPlayer("G");
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "profiles"), 1);
    }
    EXPECT_EQ(player.Ids(), (std::vector<std::string>{"Player", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(player.SelectedId(), "F");
    EXPECT_EQ(selections, 0);

    player.SetCurrentLevel(12);
    engine::LogCapture log;
    EXPECT_TRUE(player.Save());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(OnDisk().ids.Find("F")->currentLevel, 12);
    EXPECT_FALSE(OnDisk().ids.Contains("G"));
}

TEST_F(PlayerTest, WithoutAProfileTheProfilePropertiesAreHarmless) {
    player.DeletePlayer();
    engine::LogCapture log;
    EXPECT_EQ(player.CurrentLevel(), 1);
    player.SetCurrentLevel(30);
    // Even without a profile levelStars() has to return something that can be written to. Neither
    // this write nor SetCurrentLevel has a lasting effect on the level read next.
    player.levelStars()[0] = 3;
    EXPECT_EQ(player.CurrentLevel(), 1);
    // Four calls lead to five errors, so the count depends on what the calls do inside and not
    // only on how many there are.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No player profile is selected"), 5);
}

TEST_F(PlayerTest, AddingResourcesRaisesTheEventAndPlaysAwayFromTheOrigin) {
    int changed = 0;
    player.event_resourcesAmountChanged.Add([&](const ResourcesAmount& have) {
        // Compares addresses: listeners get the player's own amounts and not a copy.
        EXPECT_EQ(&have, &player.resourcesHave);
        ++changed;
    });
    std::vector<bool> effects;
    Player::resourcesEffectHandler = [&effects](const ResourcesAmount&, const engine::Vector3&,
                                                bool added) { effects.push_back(added); };
    ResourcesAmount gift;
    gift[ResourceType::Res_Food] = 4;
    player.AddResources(gift, engine::Vector3());
    player.AddResources(gift, engine::Vector3(2, 1, 0));
    // The cast picks the overload that takes a map object. A null object counts as no position,
    // just like the zero vector: the food is added and the event raised, but no effect plays. Only
    // the call at (2, 1, 0) plays one.
    player.AddResources(gift, static_cast<const engine::Component*>(nullptr));
    EXPECT_EQ(player.ResourcesHave()[ResourceType::Res_Food], 12);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(effects, std::vector<bool>{true});
}

class MapObjectStandIn : public engine::Behaviour {};

TEST_F(PlayerTest, AMapObjectsPositionIsWhereTheAmountsFly) {
    engine::HeadlessEngine app;
    engine::GameObject* house = engine::GameObject::Create("house");
    house->transform()->SetPosition(engine::Vector3(3, 4, 0));
    // The component has no position of its own; the effect has to take (3, 4, 0) from the
    // transform of the object it sits on. The flag tells the two calls apart: true for adding,
    // false for taking away.
    const auto* marker = house->AddComponent<MapObjectStandIn>();
    std::vector<std::pair<engine::Vector3, bool>> effects;
    Player::resourcesEffectHandler = [&effects](const ResourcesAmount&, const engine::Vector3& at,
                                                bool added) { effects.emplace_back(at, added); };
    ResourcesAmount one;
    one[ResourceType::Res_Gem] = 1;
    player.AddResources(one, marker);
    EXPECT_TRUE(player.DecreaseResources(one, marker));
    Player::resourcesEffectHandler = nullptr;
    const engine::Vector3 at(3, 4, 0);
    EXPECT_EQ(effects, (std::vector<std::pair<engine::Vector3, bool>>{{at, true}, {at, false}}));
}

TEST_F(PlayerTest, DecreasingBelowZeroSubtractsAndSaysSo) {
    int changed = 0;
    player.event_resourcesAmountChanged.Add([&changed](const ResourcesAmount&) { ++changed; });
    player.resourcesHave[ResourceType::Res_Wood] = 3;
    player.resourcesHave[ResourceType::Res_Stone] = -1;  // already short: not this call's doing
    ResourcesAmount cost;
    cost[ResourceType::Res_Wood] = 5;
    engine::LogCapture log;
    // Wood goes from 3 to -2. The cost is subtracted in full even though the call returns false,
    // so a false result does not mean that nothing happened.
    EXPECT_FALSE(player.DecreaseResources(cost, engine::Vector3()));
    EXPECT_EQ(player.resourcesHave[ResourceType::Res_Wood], -2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "went below zero: Res_Wood -2"), 1);
    EXPECT_FALSE(log.Contains("Res_Stone"));

    // A cost of zero succeeds although wood is still at -2 and stone at -1: only what this call
    // itself takes below zero counts as a failure. The event is raised all the same.
    cost[ResourceType::Res_Wood] = 0;
    cost[ResourceType::Res_Food] = 0;
    EXPECT_TRUE(player.DecreaseResources(cost, engine::Vector3()));
    EXPECT_EQ(changed, 2);
}

TEST_F(PlayerTest, TheProcessWideInstancesAreOne) {
    EXPECT_EQ(&Player::I(), &Player::Instance());
    EXPECT_EQ(&PlayerProfile::I(), &PlayerProfile::Instance());
}

}  // namespace
