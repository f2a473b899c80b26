// The shared windows in the main menu: the confirm and message callbacks, the settings window's
// Decline and mutes, and the difficulty window.
#include "FrontendTestSupport.h"
#include "game/gui/CommonDialogs.h"

namespace fronttest {
namespace {

using game::GUIPanelsParams;

// Opens the shared windows over the main menu, taps their buttons and checks what that leaves in
// GUIPanelsParams and Player. The confirm and message windows take their texts and callbacks from
// static fields of GUIPanelsParams, which are filled before ShowWnd; the settings and difficulty
// windows work on the selected profile, which the constructor adds before it enters the menu.
// These statics and the player outlive a test, so the base fixture clears the callbacks and loads
// the player again around it.
class DialogsTest : public FrontendTest {
protected:
    DialogsTest() {
        AddProfile("Ann");
        Enter("MainMenu");
        StepSeconds(1.0);
    }
    // Either callback may be null. ASSERT_TRUE returns from this helper alone, so if the window
    // never shows, the test is marked as failed but its caller runs on.
    void OpenConfirm(std::function<void()> yes, std::function<void()> no) {
        GUIPanelsParams::confirmTitle = "Title";
        GUIPanelsParams::confirmBody = "Body";
        GUIPanelsParams::OnConfirmYes = std::move(yes);
        GUIPanelsParams::OnConfirmNo = std::move(no);
        Windows()->ShowWnd("ConfirmPanel", true, false, true);
        ASSERT_TRUE(WaitShown("ConfirmPanel"));
    }
};

TEST_F(DialogsTest, TheConfirmWindowShowsItsTextsAndRunsOneCallbackOnce) {
    int yes = 0, no = 0;
    OpenConfirm([&] { ++yes; }, [&] { ++no; });
    auto* confirm = Window<game::ConfirmPanel>("ConfirmPanel");
    EXPECT_EQ(confirm->title->text(), "Title");
    EXPECT_EQ(confirm->body->text(), "Body");
    ASSERT_TRUE(Tap("MainMenu/Windows/ConfirmPanel/ButtonYes"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // Used, the callbacks are gone: a second press cannot run them again.
    EXPECT_FALSE(GUIPanelsParams::OnConfirmYes);
    // Yes drops the No callback too, though it never ran: one answer uses up the pair.
    EXPECT_FALSE(GUIPanelsParams::OnConfirmNo);
    // Calls the handler directly, so the second press arrives whatever state the window is in by
    // now.
    confirm->OnButtonClick_Yes();
    EXPECT_EQ(yes, 1);
}

TEST_F(DialogsTest, WithoutACallbackAButtonHidesItsWindow) {
    OpenConfirm(nullptr, nullptr);
    ASSERT_TRUE(Tap("MainMenu/Windows/ConfirmPanel/ButtonNo"));
    EXPECT_TRUE(WaitHidden("ConfirmPanel"));
    GUIPanelsParams::messageTitle = "M";
    GUIPanelsParams::messageBody = "B";
    Windows()->ShowWnd("MessagePanel", true, false, true);
    ASSERT_TRUE(WaitShown("MessagePanel"));
    EXPECT_EQ(Window<game::MessagePanel>("MessagePanel")->body->text(), "B");
    ASSERT_TRUE(Tap("MainMenu/Windows/MessagePanel/ButtonOk"));
    EXPECT_TRUE(WaitHidden("MessagePanel"));
}

// The callbacks are static and would survive the scene. A lambda that holds an object of the old
// scene could then run after that object is destroyed.
TEST_F(DialogsTest, ASceneChangeDropsTheCallbacksOfTheSceneLeft) {
    OpenConfirm([] {}, [] {});
    GUIPanelsParams::OnMessageOk = [] {};
    Enter("Loader");
    EXPECT_FALSE(GUIPanelsParams::OnConfirmYes);
    EXPECT_FALSE(GUIPanelsParams::OnConfirmNo);
    EXPECT_FALSE(GUIPanelsParams::OnMessageOk);
}

TEST_F(DialogsTest, DeclineRestoresEverySettingAndSaves) {
    game::Player& player = game::Player::I();
    player.SetSoundVolume(40);
    player.SetMusicVolume(60);
    player.SetFullscreen(false);
    player.SetSystemCursor(false);
    Windows()->ShowWnd("SettingsPanel", true, false, true);
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    auto* settings = Window<game::SettingsPanel>("SettingsPanel");
    // The player keeps volumes as 0 to 100 and the slider as 0 to 1, so 40 shows as 0.4.
    EXPECT_FLOAT_EQ(settings->sliderSound->Value(), 0.4f);
    settings->sliderSound->SetValue(0.905f);
    EXPECT_EQ(player.SoundVolume(), 90);  // halves go to the even neighbour
    // 91.5 goes to the even 92. Rounding halves up would give 92 as well, so it is the 90 from
    // 90.5 above that tells the two rules apart.
    settings->sliderSound->SetValue(0.915f);
    EXPECT_EQ(player.SoundVolume(), 92);
    // Muting has to show in three places: the stored volume, the slider and the button's state.
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ButtonMusic"));
    EXPECT_EQ(player.MusicVolume(), 0);
    EXPECT_FLOAT_EQ(settings->sliderMusic->Value(), 0.0f);
    EXPECT_EQ(settings->musicButton->ButtonState(), game::SpriteButton::eButtonState::kDisabled);
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ToggleFullscreen"));
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ToggleSystemCursor"));
    EXPECT_TRUE(player.Fullscreen());
    EXPECT_TRUE(player.SystemCursor());
    // The changes above reached the player at once, so Decline has to write back the values from
    // when the window opened: 40 and 60, not the last ones before the tap.
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ButtonDecline"));
    EXPECT_EQ(player.SoundVolume(), 40);
    EXPECT_EQ(player.MusicVolume(), 60);
    EXPECT_FALSE(player.Fullscreen());
    EXPECT_FALSE(player.SystemCursor());
    EXPECT_TRUE(WaitHidden("SettingsPanel"));
    // Saved: a fresh read of the save has the restored values.
    player.Load();
    EXPECT_EQ(player.SoundVolume(), 40);
    EXPECT_EQ(player.MusicVolume(), 60);
}

TEST_F(DialogsTest, UnmutingGivesFullVolumeNotTheEarlierOne) {
    game::Player& player = game::Player::I();
    // Any value other than 100 would do here; it lets the check after the second tap tell full
    // volume from a return to the earlier one.
    player.SetSoundVolume(30);
    Windows()->ShowWnd("SettingsPanel", true, false, true);
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ButtonSound"));
    EXPECT_EQ(player.SoundVolume(), 0);
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ButtonSound"));
    EXPECT_EQ(player.SoundVolume(), 100);
    EXPECT_FLOAT_EQ(Window<game::SettingsPanel>("SettingsPanel")->sliderSound->Value(), 1.0f);
}

TEST_F(DialogsTest, TheDifficultyIsStoredOnlyByOk) {
    game::Player& player = game::Player::I();
    player.SelectedPlayerData().complexity = 2;
    Windows()->ShowWnd("SettingsPanel", true, false, true);
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    auto* settings = Window<game::SettingsPanel>("SettingsPanel");
    // Outside a level the difficulty may be changed.
    EXPECT_EQ(settings->complexityButton->ButtonState(), game::SpriteButton::eButtonState::kNormal);
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ButtonComplexity"));
    ASSERT_TRUE(WaitShown("ComplexityPanel"));
    auto* complexity = Window<game::ComplexityPanel>("ComplexityPanel");
    using State = game::SpriteButton::eButtonState;
    // The window marks the current choice by disabling its button. The stored 2 is hard, and easy
    // is stored as 0.
    EXPECT_EQ(complexity->hardButton->ButtonState(), State::kDisabled);
    EXPECT_EQ(complexity->easyButton->ButtonState(), State::kNormal);
    ASSERT_TRUE(Tap("MainMenu/Windows/ComplexityPanel/ButtonEasy"));
    EXPECT_EQ(complexity->easyButton->ButtonState(), State::kDisabled);
    // The tap on Easy moved the mark in the window but not the player's value, so Cancel has
    // nothing to undo and the 2 stands.
    ASSERT_TRUE(Tap("MainMenu/Windows/ComplexityPanel/ButtonCancel"));
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    EXPECT_EQ(player.SelectedPlayerData().complexity, 2);
    ASSERT_TRUE(Tap("MainMenu/Windows/SettingsPanel/ButtonComplexity"));
    ASSERT_TRUE(WaitShown("ComplexityPanel"));
    ASSERT_TRUE(Tap("MainMenu/Windows/ComplexityPanel/ButtonEasy"));
    ASSERT_TRUE(Tap("MainMenu/Windows/ComplexityPanel/ButtonOk"));
    EXPECT_EQ(player.SelectedPlayerData().complexity, 0);
    // The difficulty window gives way to the settings window after Ok just as after Cancel.
    ASSERT_TRUE(WaitShown("SettingsPanel"));
}

}  // namespace
}  // namespace fronttest
