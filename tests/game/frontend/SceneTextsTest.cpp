// Every text the front end's scenes and windows show comes from the string table: a key that the
// table lacks would show as the key itself.
#include <regex>

#include "FrontendTestSupport.h"
#include "toolkit/TextMesh.h"

namespace fronttest {
namespace {

// Holds the key search and the window walk that the test below runs for one scene after another.
class SceneTextsTest : public FrontendTest {
protected:
    // Takes a text for a key only when the whole of it is lowercase words joined by underscores:
    // "game_hnt_alchlab" counts, while "Play" or "Level 3" does not. A key without an underscore
    // is not recognised.
    static std::vector<std::string> KeysShown() {
        static const std::regex key("[a-z]+(_[a-z0-9]+)+");
        std::vector<std::string> keys;
        for (const toolkit::TextMesh* mesh : engine::FindObjectsOfType<toolkit::TextMesh>())
            if (std::regex_match(mesh->text(), key)) keys.push_back(mesh->text());
        return keys;
    }
    // Checks the scene by itself first, then one window at a time. Each window is hidden again
    // before the next is shown, so a key found is reported under the window it belongs to.
    void ExpectEveryWindowTranslated(const std::vector<const char*>& windows) {
        // Comparing with an empty list, rather than asking for emptiness, makes a failure print
        // the keys themselves.
        EXPECT_EQ(KeysShown(), std::vector<std::string>{}) << Scene();
        for (const char* window : windows) {
            Windows()->ShowWnd(window, false, false, false);
            Step(2);
            EXPECT_EQ(KeysShown(), std::vector<std::string>{}) << window;
            Windows()->HideAll(false);
            Step(2);
        }
    }
};

TEST_F(SceneTextsTest, NoKeyIsShownForWantOfItsText) {
    AddProfile("Ann");
    Enter("MainMenu");
    StepSeconds(1.0);
    ExpectEveryWindowTranslated({"PlayersPanel", "NewPlayerPanel", "SettingsPanel",
                                 "ComplexityPanel", "CreditsPanel", "RatePanel",
                                 "CollectorsGuidePanel"});
    Enter("MetaMap");
    StepSeconds(1.0);
    ExpectEveryWindowTranslated({"SettingsPanel"});
    Enter("Collection");
    StepSeconds(1.0);
    ExpectEveryWindowTranslated({});
    // Runs through the scenes Comics01 to Comics07.
    for (int k = 1; k <= 7; ++k) {
        Enter("Comics0" + std::to_string(k));
        StepSeconds(0.5);
        EXPECT_EQ(KeysShown(), std::vector<std::string>{}) << Scene();
    }
    Enter("Loader");
    EXPECT_EQ(KeysShown(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fronttest
