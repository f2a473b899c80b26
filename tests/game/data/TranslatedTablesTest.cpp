// The translated string tables: each holds exactly the English table's keys, a text for each, and
// every format placeholder and colour code its English text has, so no text shows a key, drops a
// number or throws a format off.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/Files.h"
#include "game/data/LocalizationManager.h"

namespace game {
namespace {

struct LoadedTable {
    LocalizationManager::Table table;
    size_t lines = 0;
};

LoadedTable Load(const std::string& folder) {
    LoadedTable loaded;
    const auto text =
        engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + "/" + folder + "/string_table.csv");
    if (!text) return loaded;
    for (char c : *text) loaded.lines += c == '\n';
    loaded.table = LocalizationManager::ParseStringTable(*text);
    return loaded;
}

// "{0}", "{1}" ... and the colour codes "^0" .. "^9" of a text, each as often as it occurs.
std::multiset<std::string> Codes(const std::string& text) {
    static const std::regex code(R"(\{[0-9]+\}|\^[0-9])");
    std::multiset<std::string> codes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), code);
         it != std::sregex_iterator(); ++it) {
        codes.insert(it->str());
    }
    return codes;
}

std::string Joined(const std::multiset<std::string>& codes) {
    std::string out;
    for (const auto& c : codes) out += c + " ";
    return out;
}

class TranslatedTable : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { english = Load("Localization_en"); }
    static inline LoadedTable english;
};

TEST_P(TranslatedTable, HoldsExactlyTheEnglishKeys) {
    ASSERT_FALSE(english.table.empty());
    const LoadedTable translated = Load(GetParam());
    ASSERT_FALSE(translated.table.empty()) << GetParam() << " is missing or empty";
    EXPECT_EQ(translated.table.size(), translated.lines) << "a key comes twice or a line is bad";
    for (const auto& [key, text] : english.table) {
        EXPECT_TRUE(translated.table.count(key)) << GetParam() << " lacks " << key;
    }
    for (const auto& [key, text] : translated.table) {
        EXPECT_TRUE(english.table.count(key)) << GetParam() << " has a key English lacks: " << key;
    }
}

TEST_P(TranslatedTable, KeepsEveryPlaceholderAndColourCode) {
    const LoadedTable translated = Load(GetParam());
    for (const auto& [key, text] : translated.table) {
        const auto en = english.table.find(key);
        if (en == english.table.end()) continue;
        EXPECT_FALSE(text.empty()) << GetParam() << " " << key;
        EXPECT_EQ(Codes(text), Codes(en->second))
            << GetParam() << " " << key << ": \"" << text << "\" has " << Joined(Codes(text))
            << "where English has " << Joined(Codes(en->second));
        // A greeting followed by the player's name keeps its trailing space.
        EXPECT_EQ(text.back() == ' ', en->second.back() == ' ') << GetParam() << " " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTable,
                         ::testing::Values("Localization_ru", "Localization_fr", "Localization_de",
                                           "Localization_cz", "Localization_pl"),
                         [](const auto& info) { return std::string(info.param).substr(13); });

// The placeholder check itself: a translation that loses or adds a placeholder is caught.
TEST(TranslatedTableCodes, CountEachPlaceholderAndColourCode) {
    struct Case {
        const char* english;
        const char* translated;
        bool same;
    };
    const Case cases[] = {
        {"Level {0}", "Niveau {0}", true},
        {"Level {0}", "Niveau", false},
        {"Level {0}", "Niveau {1}", false},
        {"{0} of {1}", "{1} z {0}", true},
        {"{0} and {0}", "{0}", false},
        {"^3Red^1 text", "^3Rot^1 Text", true},
        {"^3Red", "Rot", false},
        {"Plain", "Prosty", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(c.english) == Codes(c.translated), c.same)
            << c.english << " / " << c.translated;
    }
}

}  // namespace
}  // namespace game
