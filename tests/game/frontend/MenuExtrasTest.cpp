// The menu's extras and privacy pieces, used through taps as a player uses them.
#include <fstream>

#include "FrontendTestSupport.h"
#include "game/frontend/BonusExtras.h"
#include "game/frontend/PrivacyConsent.h"

namespace fronttest {
namespace {

namespace fs = std::filesystem;

class MenuExtrasTest : public FrontendTest {
protected:
    void EnterMenu() {
        Enter("MainMenu");
        StepSeconds(1.0);
    }
    // True only if the object and all its parents are active. A path that finds nothing also gives
    // false, so a misspelt one would satisfy an EXPECT_FALSE.
    static bool Active(const std::string& path) {
        engine::GameObject* go = engine::Find(path);
        return go != nullptr && go->activeInHierarchy();
    }
};

TEST_F(MenuExtrasTest, TheExtrasOpenFromTheMenuAndLeadToTheirWindows) {
    EnterMenu();
    struct Case {
        const char* button;
        const char* window;
    };
    const Case cases[] = {
        {"ButtonMusic", "CollectorsMusicPanel"},
        {"ButtonSketch", "CollectorsSketchPanel"},
        {"ButtonWallpapers", "CollectorsWallpapersPanel"},
    };
    // Each round starts from the bare menu and opens the extras again, because the chosen window
    // takes the place of BonusPanel and closing it does not bring that back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(Tap("MainMenu/BottomPanel/ButtonExtras"));
        ASSERT_TRUE(WaitShown("BonusPanel"));
        ASSERT_TRUE(Tap(std::string("MainMenu/Windows/BonusPanel/") + c.button));
        ASSERT_TRUE(WaitShown(c.window));
        EXPECT_FALSE(Shown("BonusPanel"));
        // The sketch window's closing button has a different name from the one in the other two.
        const std::string close =
            std::string(c.window) == "CollectorsSketchPanel" ? "ButtonExit" : "ButtonOk";
        ASSERT_TRUE(Tap(std::string("MainMenu/Windows/") + c.window + "/" + close));
        ASSERT_TRUE(WaitHidden(c.window));
    }
}

TEST_F(MenuExtrasTest, ASoundtrackTrackPlaysAndIsSavedThroughItsButtons) {
    // Temporary folders keep the export out of the real documents folder. They must live until the
    // last check on the files.
    testsupport::TempDir docs, generated;
    engine::Paths::SetDocumentsFolder(docs.path());
    engine::Paths::SetGeneratedDataFolder(generated.path());
    // The directory has to exist first, since opening an output stream does not create one.
    fs::create_directories(generated / "Audio");
    // Plain text is enough: the test looks at the clip name, the playing flag and the copied file,
    // not at sound. The file number is one below the button's, so Track3 uses music_02.
    std::ofstream(generated / "Audio" / "music_02.wav") << "third track";
    EnterMenu();
    ASSERT_TRUE(Tap("MainMenu/BottomPanel/ButtonExtras"));
    ASSERT_TRUE(WaitShown("BonusPanel"));
    ASSERT_TRUE(Tap("MainMenu/Windows/BonusPanel/ButtonMusic"));
    ASSERT_TRUE(WaitShown("CollectorsMusicPanel"));
    auto* panel = Window<game::CollectorsMusicPanel>("CollectorsMusicPanel");
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsMusicPanel/Track3Play"));
    EXPECT_TRUE(panel->AudioPlayer->isPlaying());
    EXPECT_EQ(panel->AudioPlayer->clip, "music_02");
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsMusicPanel/Track3Download"));
    ASSERT_TRUE(Active("MainMenu/Windows/CollectorsMusicPanel/Confirmation"));
    // The same button has two jobs: the first tap saves and shows the path, the second closes the
    // box.
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsMusicPanel/Confirmation/ButtonConfirm"));
    const fs::path saved = docs / "Hamlet Builders" / "music_02.wav";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(panel->confirmation.message->text(), "Saved at: " + saved.string());
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsMusicPanel/Confirmation/ButtonConfirm"));
    EXPECT_FALSE(Active("MainMenu/Windows/CollectorsMusicPanel/Confirmation"));
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsMusicPanel/ButtonOk"));
    ASSERT_TRUE(WaitHidden("CollectorsMusicPanel"));
    // Hiding the window has to stop the player too, or the track would go on over the menu.
    EXPECT_FALSE(panel->AudioPlayer->isPlaying());
}

TEST_F(MenuExtrasTest, ThePrivacyQuestionComesBeforePlayAndTheAnswerCanBeChanged) {
    // Without a stored answer the menu must ask, which is the state this test needs before it
    // enters.
    engine::Prefs::DeleteKey(game::PrivacyPolicyManager::PrivacyAnsweredKey);
    EnterMenu();
    EXPECT_FALSE(Active("MainMenu/ButtonPlay"));
    // The question covers the bar: a tap on it reaches nothing below.
    ASSERT_TRUE(Tap("MainMenu/BottomPanel/ButtonPlayers"));
    // The wait is expected to run out; it gives the window time to appear if the tap had got
    // through.
    EXPECT_FALSE(WaitShown("PlayersPanel", 0.5));
    ASSERT_TRUE(Tap("MainMenu/Privacy/AgeQuestion/Button16OrOver"));
    // The age alone does not release Play for a player of 16 or over; the consent question still
    // has to be answered.
    EXPECT_FALSE(Active("MainMenu/ButtonPlay"));
    ASSERT_TRUE(Tap("MainMenu/Privacy/Consent/ButtonAgree"));
    EXPECT_TRUE(Active("MainMenu/ButtonPlay"));
    EXPECT_TRUE(game::AnalyticsManager::IsRecording());

    ASSERT_TRUE(Tap("MainMenu/ButtonDataPrivacy"));
    ASSERT_TRUE(Active("MainMenu/DataPrivacyWindow"));
    ASSERT_TRUE(Tap("MainMenu/DataPrivacyWindow/ButtonDisable"));
    EXPECT_FALSE(game::AnalyticsManager::IsRecording());
    ASSERT_TRUE(Tap("MainMenu/DataPrivacyWindow/ButtonClose"));
    EXPECT_FALSE(Active("MainMenu/DataPrivacyWindow"));

    // The next visit asks nothing.
    Enter("MetaMap");
    // Going through another scene builds the menu afresh, so what it shows now comes from the
    // stored answer. The later withdrawal counts, not the first Agree.
    EnterMenu();
    EXPECT_TRUE(Active("MainMenu/ButtonPlay"));
    EXPECT_FALSE(Active("MainMenu/Privacy/AgeQuestion"));
    EXPECT_FALSE(game::AnalyticsManager::IsRecording());
}

}  // namespace
}  // namespace fronttest
