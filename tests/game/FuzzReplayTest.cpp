// Runs every fuzz target's seed corpus and kept crash inputs through the target's checks, so the
// normal build guards what fuzzing found without a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// The name is also the folder searched for inputs and the suffix of the test's name, so it may
// hold only letters, digits and underscores.
struct Target {
    const char* name;
    std::function<bool(std::string_view)> run;
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, HoldsForEveryKeptInput) {
    const Target& t = GetParam();
    int inputs = 0;
    engine::LogCapture quiet;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(GAME_SOURCE_DIR) / "fuzz" / kind / t.name;
        // Either folder may be absent, for instance when a target has no kept crashes; the count
        // at the end catches a target with no inputs at all.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Skips subfolders and dot files, which are not inputs.
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with("."))
                continue;
            const auto bytes = engine::Files::ReadAll(entry.path());
            ASSERT_TRUE(bytes) << entry.path();
            // A failed check does not end the loop, so one run lists each input that fails,
            // whereas an unreadable file stops the test.
            EXPECT_TRUE(t.run(*bytes)) << entry.path();
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no seeds for " << t.name;
}

// A new target needs an entry here and at least one input in its folder. The names show up in the
// results, as in Targets/FuzzReplay.HoldsForEveryKeptInput/save_file.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"save_file", fuzz::SaveFile},
                                           Target{"action_table", fuzz::ActionTable},
                                           Target{"level_file", fuzz::LevelFile},
                                           Target{"string_table", fuzz::StringTable},
                                           Target{"settings", fuzz::Settings},
                                           Target{"link_settings", fuzz::LinkSettingsFile},
                                           Target{"portal_link", fuzz::PortalLink}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
