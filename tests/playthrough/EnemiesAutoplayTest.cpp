// The autoplayer on our fixture levels of enemies: it sends the fireman at the gremlins and taps
// the running chest as a patient player would, and wins each level within its slowest star limit
// with a log free of errors.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "support/StagedLevels.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

class EnemyLevelAutoplay : public ::testing::TestWithParam<int> {};

TEST_P(EnemyLevelAutoplay, IsWonWithinTheSlowestStarLimitWithoutErrors) {
    engine::LogCapture log;
    testsupport::StagedData data(testsupport::EnemyFixtureLevels());
    testsupport::TempDir saves;
    autoplay::LevelSession session(data.path(), saves.path());
    autoplay::AutoPlayer player(session);
    std::string trace;
    player.onTap = [&trace](const std::string& line) { trace += line + "\n"; };
    const autoplay::LevelResult result = player.Play(GetParam());
    ASSERT_TRUE(result.won) << result.Line() << "\n" << trace;
    EXPECT_LE(result.seconds, result.slowestStarLimit) << result.Line();
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
}

// 51 gremlins after the wood, 52 the running chest.
INSTANTIATE_TEST_SUITE_P(Fixtures, EnemyLevelAutoplay, ::testing::Values(51, 52),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
