// The language choice in the main menu, used as a player uses it: the flag panel opened by its
// button, a flag tapped, the choice stored in the preferences and the menu's texts in the new
// language at once; later starts keep the choice whatever the device is set to.
#include <cstdlib>

#include "FrontendTestSupport.h"
#include "engine/Locales.h"
#include "game/data/LocalizationManager.h"
#include "game/frontend/LanguageSelection.h"
#include "game/frontend/PrivacyConsent.h"
#include "toolkit/TextMesh.h"

namespace fronttest {
namespace {

using engine::Prefs;
using engine::SystemLanguage;
using game::EditionsLocalizationManager;
using M = EditionsLocalizationManager;

class LanguageSelectionTest : public FrontendTest {
protected:
    LanguageSelectionTest() {
        if (const char* old = std::getenv("GAME_LANGUAGE")) previous_ = old;
        engine::Locales::Reset();
    }
    ~LanguageSelectionTest() override {
        if (previous_.empty()) {
            unsetenv("GAME_LANGUAGE");
        } else {
            setenv("GAME_LANGUAGE", previous_.c_str(), 1);
        }
        engine::Locales::Reset();
    }
    static void Device(const char* language) { setenv("GAME_LANGUAGE", language, 1); }

    void EnterMenu() {
        Enter("MainMenu");
        StepSeconds(1.0);
    }
    static EditionsLocalizationManager* Manager() {
        return engine::FindObjectOfType<EditionsLocalizationManager>();
    }
    static std::string PlayLabel() {
        engine::GameObject* label = engine::Find("MainMenu/ButtonPlay/Label");
        return label ? label->GetComponent<toolkit::TextMesh>()->text() : "";
    }
    static std::string OpenButtonFlag() {
        engine::GameObject* face = engine::Find("MainMenu/ButtonLanguage/Normal");
        return face ? face->GetComponent<toolkit::Sprite>()->spriteName() : "";
    }
    // The flags whose mark shows, by language code.
    static std::vector<std::string> MarkedFlags() {
        std::vector<std::string> marked;
        for (const char* code : {"en", "nl", "fr", "de", "ru", "cs", "pl"}) {
            engine::GameObject* mark = engine::Find(
                std::string("MainMenu/LocalizationPanel/LanguageButton_") + code + "/Selected");
            if (mark && mark->activeSelf()) marked.emplace_back(code);
        }
        return marked;
    }
    void Choose(const std::string& code) {
        ASSERT_TRUE(Tap("MainMenu/ButtonLanguage"));
        ASSERT_TRUE(Tap("MainMenu/LocalizationPanel/LanguageButton_" + code)) << code;
        StepSeconds(0.5);  // the menu is built again in the new language
    }
    static void ExpectStored(const std::string& locale, const std::string& language, int code) {
        EXPECT_EQ(Prefs::GetString(M::kSavedLocale), locale);
        EXPECT_EQ(Prefs::GetString(M::kSavedLanguage), language);
        EXPECT_EQ(Prefs::GetInt(M::kSavedSystemLanguage), code);
    }

private:
    std::string previous_;
};

TEST_F(LanguageSelectionTest, SevenLanguagesAreOfferedInOrder) {
    EnterMenu();
    ASSERT_NE(Manager(), nullptr);
    std::vector<SystemLanguage> offered;
    for (const auto& g : Manager()->LocalizationGroups()) offered.push_back(g.SystemLanguage());
    const std::vector<SystemLanguage> expected = {SystemLanguage::English, SystemLanguage::Dutch,
                                                  SystemLanguage::French,  SystemLanguage::German,
                                                  SystemLanguage::Russian, SystemLanguage::Czech,
                                                  SystemLanguage::Polish};
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(Manager()->_localizationDefine, "QUILLOR");
}

// First start on a German device: German texts, the choice stored (the language as its code),
// and a later start on a French device stays German.
TEST_F(LanguageSelectionTest, TheFirstStartTakesTheDeviceLanguageAndLaterStartsKeepIt) {
    Device("de_DE.UTF-8");
    EnterMenu();
    EXPECT_EQ(PlayLabel(), "Spielen");
    ExpectStored("German (de)", "de", 15);
    EXPECT_EQ(OpenButtonFlag(), "flag_de");

    Device("fr_FR.UTF-8");
    EnterMenu();
    EXPECT_EQ(PlayLabel(), "Spielen");
    EXPECT_EQ(game::LocalizationManager::I()->CurrentLanguage(), SystemLanguage::German);
    ExpectStored("German (de)", "de", 15);
}

// What the device or a damaged preference file says, and the language the menu then starts in.
TEST_F(LanguageSelectionTest, AMissingOrUnknownLanguageStartsInEnglish) {
    struct Case {
        const char* device;
        const char* savedLocale;  // null: none stored
        const char* savedLanguage;
        int savedCode;
        const char* play;
        const char* locale;
        const char* language;
        int code;
    };
    const Case cases[] = {
        // A device language the edition does not ship.
        {"es_ES.UTF-8", nullptr, nullptr, 0, "Play", "English (en)", "en", 10},
        {"C", nullptr, nullptr, 0, "Play", "English (en)", "en", 10},
        // A stored locale no offered language has, whatever the device says.
        {"ru_RU.UTF-8", "Klingon (tlh)", "tlh", 99, "Play", "English (en)", "en", 10},
        {"pl_PL.UTF-8", "", "", -3, "Play", "English (en)", "en", 10},
        // A stored choice from an older run that kept the language's name: the code is stored.
        {"en_GB.UTF-8", "Russian (ru)", "Russian", 30, "Играть", "Russian (ru)", "ru", 30},
        {"en_GB.UTF-8", "Czech (cs)", "Czech", 7, "Hrát", "Czech (cs)", "cs", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + (c.savedLocale ? c.savedLocale : "none"));
        Prefs::DeleteAll();
        // The privacy question was answered on an earlier start; Play waits for it otherwise.
        Prefs::SetInt(game::PrivacyPolicyManager::PrivacyAnsweredKey, 1);
        engine::Locales::Reset();
        Device(c.device);
        if (c.savedLocale) {
            Prefs::SetString(M::kSavedLocale, c.savedLocale);
            Prefs::SetString(M::kSavedLanguage, c.savedLanguage);
            Prefs::SetInt(M::kSavedSystemLanguage, c.savedCode);
        }
        EnterMenu();
        EXPECT_EQ(PlayLabel(), c.play);
        ExpectStored(c.locale, c.language, c.code);
        EXPECT_EQ(Manager()->ActiveLanguage(), c.language);
    }
}

// A start with a stored choice builds the menu in that language once: no first look in the
// device language that the choice then replaces.
TEST_F(LanguageSelectionTest, AStoredChoiceBuildsTheMenuOnceInItsLanguage) {
    Device("en_US.UTF-8");
    Prefs::SetString(M::kSavedLocale, "Polish (pl)");
    Prefs::SetString(M::kSavedLanguage, "pl");
    Prefs::SetInt(M::kSavedSystemLanguage, 27);
    int builds = 0;
    std::vector<std::string> seen;
    auto counter = [&](const std::string& scene) {
        if (scene == "MainMenu") ++builds, seen.push_back(PlayLabel());
    };
    const auto id = engine::SceneManager::sceneLoaded().Add(counter);
    EnterMenu();
    engine::SceneManager::sceneLoaded().Remove(id);
    EXPECT_EQ(PlayLabel(), "Graj");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(seen, std::vector<std::string>{"Graj"});
}

// Dutch is offered and stored as Dutch, but its texts are the English table's.
TEST_F(LanguageSelectionTest, DutchShowsTheEnglishTexts) {
    Device("fr_FR.UTF-8");
    EnterMenu();
    ASSERT_EQ(PlayLabel(), "Jouer");
    Choose("nl");
    EXPECT_EQ(PlayLabel(), "Play");
    ExpectStored("Dutch (nl)", "nl", 9);
    EXPECT_EQ(engine::Locales::SelectedLocale()->code, "nl");
    EXPECT_EQ(game::LocalizationManager::I()->localizationFilesPath,
              "Localization_en/string_table.csv");
    EXPECT_EQ(OpenButtonFlag(), "flag_nl");
}

// Each flag applies its language at once and marks only its own button.
TEST_F(LanguageSelectionTest, EachFlagAppliesItsLanguageAtOnce) {
    struct Case {
        const char* code;
        const char* play;
        const char* locale;
        int systemLanguage;
    };
    const Case cases[] = {
        {"ru", "Играть", "Russian (ru)", 30}, {"fr", "Jouer", "French (fr)", 14},
        {"de", "Spielen", "German (de)", 15}, {"cs", "Hrát", "Czech (cs)", 7},
        {"pl", "Graj", "Polish (pl)", 27},    {"en", "Play", "English (en)", 10},
    };
    Device("en_US.UTF-8");
    EnterMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Choose(c.code);
        EXPECT_EQ(PlayLabel(), c.play);
        ExpectStored(c.locale, c.code, c.systemLanguage);
        EXPECT_EQ(OpenButtonFlag(), std::string("flag_") + c.code);
        // The menu was built again: the panel shows its flags afresh when opened.
        ASSERT_TRUE(Tap("MainMenu/ButtonLanguage"));
        EXPECT_EQ(MarkedFlags(), std::vector<std::string>{c.code});
        ASSERT_TRUE(Tap("MainMenu/LocalizationPanel/ButtonBack"));
        EXPECT_FALSE(Tap("MainMenu/LocalizationPanel/ButtonBack")) << "the panel stays open";
    }
}

}  // namespace
}  // namespace fronttest
