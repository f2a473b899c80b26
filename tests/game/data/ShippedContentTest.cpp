// The packaged English string table holds a text for every key the game's tables name.
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"

namespace game {
namespace {

// The table is parsed once and shared by the tests, which only read it.
class ShippedStringTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto text = engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) +
                                                 "/Localization_en/string_table.csv");
        ASSERT_TRUE(text.has_value());
        // Counting starts again from 0, so a repeated run of the suite does not add to the earlier
        // count.
        lines = 0;
        for (char c : *text) lines += c == '\n';
        table = LocalizationManager::ParseStringTable(*text);
    }
    static void ExpectText(std::string_view key, const std::string& who) {
        // An empty key means the kind names no text, so there is nothing to look up.
        if (key.empty()) return;
        const auto it = table.find(std::string(key));
        // The assertion leaves the function on a missing key, which keeps the next line from
        // reading through the end iterator.
        ASSERT_NE(it, table.end()) << key << " (" << who << ")";
        EXPECT_FALSE(it->second.empty()) << key;
    }
    static inline LocalizationManager::Table table;
    static inline size_t lines = 0;
};

TEST_F(ShippedStringTable, EveryLineIsOneKey) {
    // Two lines with one key collapse into a single entry, so 3 lines would give a size of 2.
    // Newlines are what is counted, so the last line must end with one too.
    EXPECT_EQ(table.size(), lines);
}

TEST_F(ShippedStringTable, ObjectHintsAndGoals) {
    for (int v = 0; v <= 448; ++v) {
        const auto type = static_cast<ObjectType>(v);
        ExpectText(GameConsts::ObjectTypeToInfoName(type), ToString(type));
    }
    for (int v = -7; v <= 346; ++v) {
        const auto task = static_cast<TaskType>(v);
        ExpectText(GameConsts::TaskToString(task), ToString(task));
    }
}

TEST_F(ShippedStringTable, TrophiesAndCollectionItems) {
    std::string title, body;
    for (int a = 0; a < static_cast<int>(AchievementType::MAX); ++a) {
        GameConsts::GetTrophieStrings(a, title, body);
        ExpectText(title, "trophy");
        ExpectText(body, "trophy");
    }
    // Both ends are included, and the walk relies on the collection kinds having consecutive enum
    // values.
    for (int v = static_cast<int>(ObjectType::Res_coll_anchor);
         v <= static_cast<int>(ObjectType::Res_coll_wizards_hat); ++v) {
        GameConsts::GetCollectionItemStrings(static_cast<ObjectType>(v), title, body);
        ExpectText(title, "collection");
        ExpectText(body, "collection");
    }
}

}  // namespace
}  // namespace game
