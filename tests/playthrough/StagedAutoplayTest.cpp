// The autoplayer on our fixture levels of chests, landmarks, trees, breakdowns and diseases: each
// is won within its slowest star limit with a log free of errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "support/StagedLevels.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/levelcheck/GameKnowledge.h"

namespace {

struct FixtureLevel {
    std::filesystem::path folder;
    int level;
};

class StagedLevelAutoplay : public ::testing::TestWithParam<FixtureLevel> {};

TEST_P(StagedLevelAutoplay, PassesTheChecker) {
    testsupport::StagedData data(GetParam().folder);
    testsupport::TempDir saves;
    autoplay::LevelSession session(data.path(), saves.path());
    ASSERT_TRUE(session.Load(GetParam().level));
    const auto text = engine::Files::ReadAll(
        data.path() / "Levels" / ("level_" + std::to_string(GetParam().level) + ".txt"));
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> problems = levelcheck::CheckLevelText(
        *text, *game::ObjectsDataManager::I(), levelcheck::GameKnowledge());
    // Wells get their templates with the wells themselves. Level 53 shows a standing workshop
    // keeping every breakdown away, which the checker rightly calls breakdowns that never come.
    const bool workshopShown = GetParam().level == 53;
    std::erase_if(problems, [workshopShown](const std::string& p) {
        return p.find("no template for Obj_WaterColumn") != std::string::npos ||
               (workshopShown && p.ends_with("so no breakdown ever comes"));
    });
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_P(StagedLevelAutoplay, IsWonWithinTheSlowestStarLimitWithoutErrors) {
    engine::LogCapture log;
    testsupport::StagedData data(GetParam().folder);
    testsupport::TempDir saves;
    autoplay::LevelSession session(data.path(), saves.path());
    const autoplay::LevelResult result = autoplay::AutoPlayer(session).Play(GetParam().level);
    ASSERT_TRUE(result.won) << result.Line();
    EXPECT_LE(result.seconds, result.slowestStarLimit) << result.Line();
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
}

// 41 chests, 42 landmarks with guardians, 43 plain landmarks, 45 trees grown with water; 51
// breakdowns, 52 diseases, 53 breakdowns stopped by a workshop.
INSTANTIATE_TEST_SUITE_P(Fixtures, StagedLevelAutoplay,
                         ::testing::Values(FixtureLevel{testsupport::StagedFixtureLevels(), 41},
                                           FixtureLevel{testsupport::StagedFixtureLevels(), 42},
                                           FixtureLevel{testsupport::StagedFixtureLevels(), 43},
                                           FixtureLevel{testsupport::StagedFixtureLevels(), 45},
                                           FixtureLevel{testsupport::IncidentFixtureLevels(), 51},
                                           FixtureLevel{testsupport::IncidentFixtureLevels(), 52},
                                           FixtureLevel{testsupport::IncidentFixtureLevels(), 53}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
