// The autoplayer on the shipped levels without a tutorial: each is won at the hard difficulty
// with three stars, through the level's windows, with a log free of errors, and what the level
// is there to show of its own kinds (the recipes crafted, a collection item found) has happened
// by the end of the play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/data/Player.h"
#include "support/TempDir.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace {

using R = game::ResourceType;

struct LateLevel {
    int level;
    // Items the player holds at the end (made by the inventory's recipes from the items the
    // level supplies), and items the recipes used up.
    std::vector<R> held;
    std::vector<R> usedUp;
    int collectionItem = -1;  // the collection index first found here, -1 for none
    int artefactSlot = 0;     // the artefact slot (1 to 30) revealed and taken here, 0 for none
};

void PrintTo(const LateLevel& l, std::ostream* os) {
    *os << "level " << l.level;
}

class LateLevelAutoplay : public ::testing::TestWithParam<LateLevel> {};

TEST_P(LateLevelAutoplay, IsWonWithThreeStarsAtTheHardDifficulty) {
    const LateLevel& row = GetParam();
    engine::LogCapture log;
    testsupport::TempDir saves;
    autoplay::LevelSession session(GAME_CONTENT_DIR, saves.path(), 1234, "Tester", 2);
    const autoplay::LevelResult result = autoplay::AutoPlayer(session).Play(row.level);
    ASSERT_TRUE(result.won) << result.Line();
    EXPECT_EQ(result.stars, 3) << result.Line();
    EXPECT_EQ(result.finishWindowStars, 3);
    EXPECT_FALSE(log.Contains("no start windows to press"));
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
    game::Player& player = game::Player::I();
    for (R item : row.held) EXPECT_GE(player.resourcesHave[item], 1) << game::EnumName(item);
    for (R item : row.usedUp) EXPECT_EQ(player.resourcesHave[item], 0) << game::EnumName(item);
    if (row.artefactSlot > 0) {
        EXPECT_GT(player.artefacts()[static_cast<std::size_t>(row.artefactSlot - 1)], 0);
    }
    if (row.collectionItem >= 0) {
        EXPECT_GT(
            game::Player::I().collectionitemUnlock()[static_cast<std::size_t>(row.collectionItem)],
            0);
    }
}

// Chapter 5: 52 to 55 craft with the inventory's recipes (29 + 30 -> 71, matches + 71 -> 72;
// 33 + 31 -> 32, 35 + 32 -> 34; 24 + 14 -> 69, 27 + 69 -> 70; 69 + 73 -> 21), and 50, 52 and
// 55 hold the collection's last three items; the artefacts of slots 25 to 30 show on six of the
// levels, and the player taps each while it shows.
INSTANTIATE_TEST_SUITE_P(
    Chapter5, LateLevelAutoplay,
    ::testing::Values(
        LateLevel{50, {}, {}, 11, 25}, LateLevel{51, {}, {}, -1, 26},
        LateLevel{52,
                  {R::Res_inv_it72},
                  {R::Res_inv_it29, R::Res_inv_it30, R::Res_inv_it71, R::Res_inv_it4_matches},
                  12,
                  27},
        LateLevel{
            53, {R::Res_inv_it34}, {R::Res_inv_it33, R::Res_inv_it31, R::Res_inv_it35}, -1, 28},
        LateLevel{54, {R::Res_inv_it70}, {R::Res_inv_it24, R::Res_inv_it14, R::Res_inv_it27}},
        LateLevel{55, {R::Res_inv_it21}, {R::Res_inv_it69}, 13, 29}, LateLevel{56, {}, {}},
        LateLevel{57, {}, {}, -1, 30}, LateLevel{58, {}, {}}, LateLevel{59, {}, {}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
