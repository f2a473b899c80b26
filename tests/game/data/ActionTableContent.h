// The packaged action table, loaded once for the content tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Files.h"
#include "game/data/ObjectsDataManager.h"

namespace game::testing {

// The table of content/Config/config.tsv; an empty table (and a test failure) without the file.
inline std::unique_ptr<ObjectsDataManager> LoadShippedActionTable() {
    auto table = std::make_unique<ObjectsDataManager>();
    const auto text = engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + "/Config/config.tsv");
    EXPECT_TRUE(text.has_value()) << "content/Config/config.tsv is missing";
    if (text) table->LoadConfigText(*text);
    return table;
}

}  // namespace game::testing
