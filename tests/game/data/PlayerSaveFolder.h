// The player-state tests' fixture: a fresh temporary save folder for each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/Paths.h"
#include "support/TempDir.h"

namespace player_test {

// Points the save folder at a fresh temporary folder for the test's duration.
class SaveFolderTest : public ::testing::Test {
protected:
    SaveFolderTest() { engine::Paths::SetSaveFolder(dir.path()); }
    ~SaveFolderTest() override { engine::Paths::ResetOverrides(); }

    testsupport::TempDir dir;
};

}  // namespace player_test
