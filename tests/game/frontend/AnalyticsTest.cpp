// Analytics events reach the local file only with the player's consent, one JSON object a line,
// and collection switched off stays off.
#include <fstream>
#include <sstream>

#include "FrontendTestSupport.h"

namespace fronttest {
namespace {

using game::AnalyticsManager;

// Sends analytics events and reads the sink file in the saves folder back line by line. Consent is
// a stored preference that a test sets before it sends, and Sent() records calls apart from the
// file, so a call that was made can be told from a line that was written. The tests compare whole
// contents and totals, so each needs an empty file and record at its start.
class AnalyticsTest : public FrontendTest {
protected:
    // If the file does not exist the stream fails at once and the result is empty, so no file and
    // an empty file look the same to the tests.
    std::vector<std::string> Lines() const {
        std::ifstream in(saves / AnalyticsManager::kSinkFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void Consent() { engine::Prefs::SetInt(AnalyticsManager::kConsentKey, 1); }
};

TEST_F(AnalyticsTest, NothingIsWrittenBeforeConsent) {
    AnalyticsManager::LevelStarted(3);
    AnalyticsManager::MapOpened();
    EXPECT_TRUE(Lines().empty());
    // The calls are still made; only the sink stays shut.
    EXPECT_EQ(AnalyticsManager::Sent().size(), 2u);
}

TEST_F(AnalyticsTest, EachEventIsOneLineWithItsParameters) {
    Consent();
    struct Case {
        std::function<void()> send;
        const char* line;
    };
    // The rows run in order against one growing file, so a new row adds its line to what all later
    // rows expect.
    const Case cases[] = {
        {[] { AnalyticsManager::TrophyPanelOpened(); },
         R"({"event":"ScreenTrophiesOpened","params":{}})"},
        {[] { AnalyticsManager::SettingsPanelOpened(); },
         R"({"event":"ScreenSettingsOpened","params":{}})"},
        {[] { AnalyticsManager::MapOpened(); }, R"({"event":"ScreenMapOpened","params":{}})"},
        {[] { AnalyticsManager::AllTrophiesWon(); }, R"({"event":"AllTrophiesWon","params":{}})"},
        {[] { AnalyticsManager::LevelStarted(7); },
         R"({"event":"LevelStarted","params":{"levelNumber":7}})"},
        {[] { AnalyticsManager::LevelRestarted(8); },
         R"({"event":"LevelRestarted","params":{"levelNumber":8}})"},
        {[] { AnalyticsManager::LevelCompleted(12, 3); },
         R"({"event":"LevelCompleted","params":{"levelNumber":12,"stars":3}})"},
        // Twice is twice, each written at once.
        {[] { AnalyticsManager::TrophyPanelOpened(); },
         R"({"event":"ScreenTrophiesOpened","params":{}})"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        c.send();
        expected.emplace_back(c.line);
        // The whole file is compared after each send, which shows that the line is already on
        // disk, that earlier lines are unchanged and that the order is kept.
        EXPECT_EQ(Lines(), expected);
    }
}

TEST_F(AnalyticsTest, CollectionSwitchedOffStaysOffAcrossRuns) {
    Consent();
    AnalyticsManager::SetCollectionEnabled(false);
    // Stands for a new run: the switch must come back from the stored preferences, not from
    // memory.
    engine::Prefs::Reload();
    AnalyticsManager::LevelStarted(1);
    // Consent given once more must not turn collection back on.
    AnalyticsManager::ConsentGiven();
    AnalyticsManager::LevelStarted(2);
    EXPECT_TRUE(Lines().empty());
    AnalyticsManager::SetCollectionEnabled(true);
    AnalyticsManager::LevelStarted(3);
    // Only the event with level 3 is there; the two sent while collection was off are not held
    // back and written later.
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsTest, ASecondManagerGivesWayToTheFirst) {
    auto* first = engine::GameObject::Create("A")->AddComponent<AnalyticsManager>();
    // The first manager gets a step of its own before the second exists, so it is clear which one
    // came first.
    Step();
    engine::GameObject::Create("B")->AddComponent<AnalyticsManager>();
    Step(2);
    EXPECT_EQ(AnalyticsManager::I(), first);
    // The second manager's whole object goes, not just its component.
    EXPECT_EQ(engine::Find("B"), nullptr);
    // Kept across scene changes.
    Enter("Loader");
    EXPECT_EQ(AnalyticsManager::I(), first);
}

TEST_F(AnalyticsTest, TheOldTextEventsSendNothing) {
    // With consent given, an empty file cannot be put down to the closed sink.
    Consent();
    game::AnalyticsEvents::SendEvent(game::AnalyticsEvents::m_StartGame());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(AnalyticsManager::Sent().empty());
}

}  // namespace
}  // namespace fronttest
