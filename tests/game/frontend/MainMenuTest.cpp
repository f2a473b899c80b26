// The main menu and its profile windows, used as a player uses them: taps and typed names.
#include "FrontendTestSupport.h"
#include "game/data/LocalizationManager.h"
#include "game/frontend/MainMenu.h"
#include "toolkit/TextMesh.h"

namespace fronttest {
namespace {

using game::Player;

// The helpers chain. EnterMenu must run first, OpenProfiles must bring up the list before
// CreateThroughWindow can tap its New, and ListedNames and StateOf read the live panel, so they
// need the menu scene loaded.
class MainMenuTest : public FrontendTest {
protected:
    void EnterMenu() {
        Enter("MainMenu");
        StepSeconds(1.0);
    }
    // An ASSERT in a void helper ends the helper only. The failure is recorded, but the calling
    // test runs on from the next line.
    void OpenProfiles() {
        ASSERT_TRUE(Tap("MainMenu/BottomPanel/ButtonPlayers"));
        ASSERT_TRUE(WaitShown("PlayersPanel"));
    }
    // Through the list's New: the name typed, then OK.
    void CreateThroughWindow(const std::string& typed) {
        ASSERT_TRUE(Tap("MainMenu/Windows/PlayersPanel/ButtonNew"));
        ASSERT_TRUE(WaitShown("NewPlayerPanel"));
        // No tap on the input comes first, so this relies on the field taking text as soon as the
        // window is shown.
        Type(typed);
        ASSERT_TRUE(Tap("MainMenu/Windows/NewPlayerPanel/ButtonOk"));
        // A fixed pause, not a wait for one window, because the result depends on the name: an
        // accepted one leads back to the list, a refused one to MessagePanel. The caller checks
        // which.
        StepSeconds(0.8);
    }
    // Labels of free slots are inactive and are skipped, so the result is in slot order without
    // gaps: Ann, a freed slot and Cy give {"Ann", "Cy"}.
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const auto& label : Window<game::PlayersPanel>("PlayersPanel")->playersElements)
            if (label && label->gameObject()->activeSelf()) names.push_back(label->text());
        return names;
    }
    // Only "new" selects the New button; any other string reads Delete.
    game::SpriteButton::eButtonState StateOf(const char* button) {
        auto* panel = Window<game::PlayersPanel>("PlayersPanel");
        return std::string(button) == "new" ? panel->buttonNew->ButtonState()
                                            : panel->buttonDelete->ButtonState();
    }
};

// The menu's Trophies and Artefacts buttons open their screens; Back closes them.
TEST_F(MainMenuTest, TheTrophyAndArtefactScreensOpenFromTheMenu) {
    EnterMenu();
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the second, a bare braced pair, then converts to that type.
    for (const auto& [button, window] :
         {std::pair<const char*, const char*>{"ButtonTrophies", "AchievementsPanel"},
          {"ButtonArtefacts", "ArtefactsPanel"}}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(Tap((std::string("MainMenu/BottomPanel/") + button).c_str()));
        ASSERT_TRUE(WaitShown(window));
        ASSERT_TRUE(Tap((std::string("MainMenu/Windows/") + window + "/ButtonOk").c_str()));
        ASSERT_TRUE(WaitHidden(window));
    }
}

TEST_F(MainMenuTest, SixProfilesAndTheRefusedSeventh) {
    // One profile is seeded because a menu without any opens NewPlayerPanel by itself.
    AddProfile("Ann");
    EnterMenu();
    OpenProfiles();
    using State = game::SpriteButton::eButtonState;
    // With a single profile Delete is disabled; it becomes normal once there are more, as checked
    // after the loop.
    EXPECT_EQ(StateOf("delete"), State::kDisabled);
    for (const char* name : {"Bob", "Cy", "Dee", "Eve", "Fay"}) {
        CreateThroughWindow(name);
        // The list has to be back before the next round, which starts by tapping its New button.
        ASSERT_TRUE(WaitShown("PlayersPanel")) << name;
    }
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"}));
    // Each created profile becomes the selected one, so the last name typed is current.
    EXPECT_EQ(Player::I().SelectedId(), "Fay");
    // Ann and the five typed names make 1 + 5 = 6, which fills the list.
    EXPECT_EQ(StateOf("new"), State::kDisabled);
    EXPECT_EQ(StateOf("delete"), State::kNormal);
    // The disabled New does nothing; and were the window reached, OK would refuse the name.
    Tap("MainMenu/Windows/PlayersPanel/ButtonNew");
    // Time passes before the negative check, so a window that opened with a delay would be caught.
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("NewPlayerPanel"));
    // Opening the window directly goes round the disabled New, so the limit is tested in the OK
    // handler on its own.
    Windows()->ChangeWndTo("NewPlayerPanel", true, true, true);
    ASSERT_TRUE(WaitShown("NewPlayerPanel"));
    Type("Gus");
    ASSERT_TRUE(Tap("MainMenu/Windows/NewPlayerPanel/ButtonOk"));
    ASSERT_TRUE(WaitShown("MessagePanel"));
    EXPECT_EQ(Window<game::MessagePanel>("MessagePanel")->body->text(),
              game::LocalizationManager::GetLocalizedString("profiles_dlg_too_many"));
    EXPECT_EQ(Player::I().Ids().size(), 6u);
    ASSERT_TRUE(Tap("MainMenu/Windows/MessagePanel/ButtonOk"));
    // Closing the message returns to the name window, not to the list, so the player can still act
    // there.
    EXPECT_TRUE(WaitShown("NewPlayerPanel"));
}

TEST_F(MainMenuTest, AMenuWithoutAProfileAsksForOneAndCannotBeCancelled) {
    EnterMenu();
    ASSERT_TRUE(WaitShown("NewPlayerPanel"));
    // The pointer is used again after the window has closed; a hidden panel stays alive as long as
    // its scene does.
    auto* panel = Window<game::NewPlayerPanel>("NewPlayerPanel");
    EXPECT_TRUE(panel->isFirstLaunch);
    EXPECT_EQ(panel->cancelButton->ButtonState(), game::SpriteButton::eButtonState::kDisabled);
    // Called directly because the button is disabled: the handler itself must also leave the
    // window in place on a first launch.
    panel->OnButtonCancel_Clicked();
    // Play has nothing to play yet: it asks for the name again instead.
    engine::FindObjectOfType<game::MainMenuManager>()->MoveToMap();
    StepSeconds(0.5);
    EXPECT_EQ(Scene(), "MainMenu");
    ASSERT_TRUE(WaitShown("NewPlayerPanel"));
    ASSERT_TRUE(Tap("MainMenu/Windows/NewPlayerPanel/NameInput"));
    Type("Ann");
    ASSERT_TRUE(Tap("MainMenu/Windows/NewPlayerPanel/ButtonOk"));
    EXPECT_TRUE(WaitHidden("NewPlayerPanel"));
    // A first launch ends on the bare menu, while a profile made from the list's New returns to
    // that list.
    EXPECT_FALSE(Shown("PlayersPanel"));
    EXPECT_EQ(Player::I().SelectedId(), "Ann");
    EXPECT_FALSE(panel->isFirstLaunch);
}

TEST_F(MainMenuTest, ADeletedProfilesSlotIsReused) {
    // The order matters: these take slots one to three, and the checks on the freed slot below
    // depend on it.
    AddProfile("Ann");
    AddProfile("Bob");
    AddProfile("Cy");
    EnterMenu();
    OpenProfiles();
    // Bob's label is the second; choosing it selects Bob.
    ASSERT_TRUE(Tap("MainMenu/Windows/PlayersPanel/Player1"));
    // Delete works on the selected profile, so the selection is confirmed before it is tapped.
    EXPECT_EQ(Player::I().SelectedId(), "Bob");
    ASSERT_TRUE(Tap("MainMenu/Windows/PlayersPanel/ButtonDelete"));
    ASSERT_TRUE(WaitShown("ConfirmPanel"));
    EXPECT_NE(Window<game::ConfirmPanel>("ConfirmPanel")->body->text().find("Bob"),
              std::string::npos);
    ASSERT_TRUE(Tap("MainMenu/Windows/ConfirmPanel/ButtonYes"));
    ASSERT_TRUE(WaitShown("PlayersPanel"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Ann", "Cy"}));
    // The deleted profile was the selected one, so the selection has to move to one that remains.
    EXPECT_EQ(Player::I().SelectedId(), "Cy");
    // The new profile takes the freed slot.
    CreateThroughWindow("Dee");
    ASSERT_TRUE(WaitShown("PlayersPanel"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Ann", "Dee", "Cy"}));
    ASSERT_TRUE(Tap("MainMenu/Windows/PlayersPanel/ButtonOk"));
    EXPECT_TRUE(WaitHidden("PlayersPanel"));
    // Loading again replaces what is in memory, so the next check shows that the slot order was
    // saved and not just displayed.
    Player::I().Load();
    EXPECT_EQ(Player::I().Ids(), (std::vector<std::string>{"Ann", "Dee", "Cy"}));
}

TEST_F(MainMenuTest, DeleteDoesNothingWithOneProfile) {
    AddProfile("Ann");
    EnterMenu();
    OpenProfiles();
    // The button is disabled with one profile, so the handler is called directly to test its own
    // guard.
    Window<game::PlayersPanel>("PlayersPanel")->OnButtonDelete_Clicked();
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("ConfirmPanel"));
    EXPECT_EQ(Player::I().Ids(), std::vector<std::string>{"Ann"});
}

TEST_F(MainMenuTest, TypedNamesAreCheckedBeforeTheyBecomeProfiles) {
    AddProfile("Ann");
    EnterMenu();
    OpenProfiles();
    struct Case {
        std::string typed;
        const char* error;  // empty: accepted
        std::string stored;
    };
    // Accepted names add up: Ann, "ann" and the caret name make three of the six slots. More than
    // three further accepted rows would fill the list and disable New.
    const Case cases[] = {
        {"   ", "profiles_dlg_name_empty", ""},
        {"Ann", "profiles_dlg_exist", ""},
        {"  ann  ", "", "ann"},  // names are case-sensitive; spaces around are dropped
        {"^cF00Fred", "", "^cF00Fred"},
    };
    for (const Case& c : cases) {
        CreateThroughWindow(c.typed);
        // A refused name takes the long way back: message, name window, Cancel, list. Both paths
        // must end on the list, where the next round taps New.
        if (*c.error != '\0') {
            ASSERT_TRUE(WaitShown("MessagePanel")) << c.typed;
            EXPECT_EQ(Window<game::MessagePanel>("MessagePanel")->body->text(),
                      game::LocalizationManager::GetLocalizedString(c.error));
            ASSERT_TRUE(Tap("MainMenu/Windows/MessagePanel/ButtonOk"));
            ASSERT_TRUE(WaitShown("NewPlayerPanel"));
            ASSERT_TRUE(Tap("MainMenu/Windows/NewPlayerPanel/ButtonCancel"));
        }
        ASSERT_TRUE(WaitShown("PlayersPanel")) << c.typed;
        if (!c.stored.empty()) {
            EXPECT_EQ(Player::I().SelectedId(), c.stored);
        }
    }
    // A name's caret is shown as it is, never as a colour code.
    for (const auto& label : Window<game::PlayersPanel>("PlayersPanel")->playersElements)
        EXPECT_FALSE(label->inlineStyling());
}

TEST_F(MainMenuTest, NamesAreLimitedAndHoldNoControlCharacters) {
    EXPECT_EQ(game::ProfileName::Trim("\t Ann \n"), "Ann");
    struct Case {
        std::string name;
        std::string problem;
    };
    // The limit is 20 characters: 20 pass and 21 do not. The accented row is 2 + 19 = 21 bytes but
    // 20 characters, so it passes. The last literal is split because a hex escape takes every hex
    // digit after it, and the "B" would otherwise become part of it.
    const Case cases[] = {
        {"", "profiles_dlg_name_empty"},
        {"Ann", ""},
        {std::string(20, 'x'), ""},
        {std::string(21, 'x'), "profiles_dlg_name_too_long"},
        {"\xC3\xA9" + std::string(19, 'x'), ""},  // characters, not bytes
        {"A\tB", "profiles_dlg_name_invalid"},
        {std::string("A\x1B") + "B", "profiles_dlg_name_invalid"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ProfileName::Problem(c.name), c.problem) << c.name;
}

TEST_F(MainMenuTest, TheGreetingFollowsTheSelectedProfile) {
    AddProfile("Ann");
    AddProfile("^1Bob");
    EnterMenu();
    auto* label = engine::Find("MainMenu/Welcome/Text")->GetComponent<toolkit::TextMesh>();
    EXPECT_EQ(label->text(), "Hello, ^1Bob");
    EXPECT_FALSE(label->inlineStyling());
    // No step follows, so the greeting has to change within the selection call itself.
    Player::I().SelectPlayer("Ann");
    EXPECT_EQ(label->text(), "Hello, Ann");
}

TEST_F(MainMenuTest, PlayGoesToTheFirstComicOnceThenToTheMap) {
    AddProfile("Ann");
    EnterMenu();
    ASSERT_TRUE(Tap("MainMenu/ButtonPlay"));
    // The request is visible in NextScene before the loader delivers the scene, so the two are
    // checked one after the other.
    ASSERT_TRUE(StepUntil([] { return Player::I().NextScene() == "Comics01"; }, 3));
    ASSERT_TRUE(WaitScene("Comics01"));
    Player::I().Load();
    EXPECT_EQ(Player::I().comicsShowed()[0], 1) << "the mark was saved";
    // Choosing a scene has a side effect: it marks a comic as shown. The first comic is already
    // marked by the tap on Play, so the map comes next; at level 50 the first call gives Comics06
    // and the same call repeated gives the map.
    EXPECT_EQ(game::MainMenuManager::ChooseSceneForPlay(), "MetaMap");
    Player::I().SetMaxAvailableLevel(50);
    EXPECT_EQ(game::MainMenuManager::ChooseSceneForPlay(), "Comics06");
    EXPECT_EQ(game::MainMenuManager::ChooseSceneForPlay(), "MetaMap");
}

TEST_F(MainMenuTest, QuitAsksFirstAndSaves) {
    AddProfile("Ann");
    EnterMenu();
    ASSERT_TRUE(Tap("MainMenu/BottomPanel/ButtonQuit"));
    ASSERT_TRUE(WaitShown("ConfirmPanel"));
    ASSERT_TRUE(Tap("MainMenu/Windows/ConfirmPanel/ButtonNo"));
    EXPECT_TRUE(WaitHidden("ConfirmPanel"));
    EXPECT_FALSE(engine::Application::IsQuitting());
    ASSERT_TRUE(Tap("MainMenu/BottomPanel/ButtonQuit"));
    ASSERT_TRUE(WaitShown("ConfirmPanel"));
    ASSERT_TRUE(Tap("MainMenu/Windows/ConfirmPanel/ButtonYes"));
    EXPECT_TRUE(engine::Application::IsQuitting());
    // The quit flag is static and outlives the test, so it is cleared for whatever runs next in
    // this process.
    engine::Application::ResetQuit();
}

TEST_F(MainMenuTest, CloudsComeBackFromTheLeftInTheirBand) {
    EXPECT_FLOAT_EQ(game::SkyCloud::SpeedFor(1), 30.0f);
    EXPECT_FLOAT_EQ(game::SkyCloud::SpeedFor(4), 90.0f);
    AddProfile("Ann");
    EnterMenu();
    engine::GameObject* cloud = engine::Find("MainMenu/Cloud3");
    ASSERT_NE(cloud, nullptr);
    auto* sky = cloud->GetComponent<game::SkyCloud>();
    // Far to the right, so that a few frames carry the cloud over the edge and bring it back on
    // the left.
    sky->pos.x = 1999.0f;
    Step(3);
    const engine::Vector3 at = cloud->transform()->localPosition();
    EXPECT_LE(at.x, -1600.0f);
    // The height is checked as a range, 450 to 650, because the test expects no exact value after
    // the return.
    EXPECT_GE(at.y, 450.0f);
    EXPECT_LE(at.y, 650.0f);
}

}  // namespace
}  // namespace fronttest
