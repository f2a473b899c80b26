// Our quest fixture levels played headless by the autoplayer through the touch path: each is won
// within its slowest star limit without errors, the checker finds nothing, and what the quests
// pay lies in the stock at the end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/Player.h"
#include "support/StagedLevels.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/levelcheck/GameKnowledge.h"

namespace {

using R = game::ResourceType;

struct QuestLevel {
    int number;
    const char* what;
    std::vector<std::pair<R, int>> paid;  // at least this much of each lies in the stock
};

const std::vector<QuestLevel> kLevels = {
    {24, "FountainMendedByAPipe", {{R::Res_inv_it36, 1}}},
    {46, "OneJobQuests", {{R::Res_inv_it47, 1}, {R::Res_inv_it43, 1}, {R::Res_inv_it49, 1}}},
    {47, "QuestsOfSeveralJobs", {{R::Res_inv_it46, 1}, {R::Res_inv_it53, 1}}},
    {48, "Q9AndQ16", {}},
    {49, "ValvesAndTheChainAfterThem", {}},
    {50, "MechanismAndLaboratory", {{R::Res_inv_it58, 1}}},
    {51, "ClassicQuests", {}},
    {52, "ShipAndCrystals", {}},
    {53, "RaccoonsGardenTreeAndSmithy", {}},
};

class QuestLevelPlay : public ::testing::TestWithParam<QuestLevel> {};

TEST_P(QuestLevelPlay, PassesTheChecker) {
    testsupport::StagedData data(testsupport::QuestFixtureLevels());
    testsupport::TempDir saves;
    autoplay::LevelSession session(data.path(), saves.path());
    ASSERT_TRUE(session.Load(GetParam().number));
    const std::string number = std::to_string(GetParam().number);
    const auto text = engine::Files::ReadAll(data.path() / "Levels" / ("level_" + number + ".txt"));
    ASSERT_TRUE(text.has_value());
    const std::vector<std::string> problems = levelcheck::CheckLevelText(
        *text, *game::ObjectsDataManager::I(), levelcheck::GameKnowledge());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_P(QuestLevelPlay, IsWonWithWhatItsQuestsPayInTheStock) {
    engine::LogCapture log;
    testsupport::StagedData data(testsupport::QuestFixtureLevels());
    testsupport::TempDir saves;
    autoplay::LevelSession session(data.path(), saves.path());
    const autoplay::LevelResult result = autoplay::AutoPlayer(session).Play(GetParam().number);
    ASSERT_TRUE(result.won) << result.Line();
    EXPECT_LE(result.seconds, result.slowestStarLimit) << result.Line();
    // Won means every quest goal was counted; what the quests paid stays in the stock.
    for (const auto& [slot, amount] : GetParam().paid) {
        EXPECT_GE(game::Player::I().resourcesHave[slot], amount) << game::EnumName(slot);
    }
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QuestLevelPlay, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.number) + info.param.what;
                         });

}  // namespace
