// The level scene's loader: reads the current level's file, clears what the last level left and
// hands the parts of the record to the level managers in a fixed order, ending with the level
// controller's start. Also answers which buildings the level allows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/Types.h"

namespace game {

class LevelDataManager : public vhLocalSingletonBehaviour<LevelDataManager> {
public:
    LDLevel levelData;

    // "Levels/level_NN.txt" under the packaged data folder.
    static std::filesystem::path LevelPath(int levelNumber);

    // Clears the level and builds it from the text. A text that is no level record is an error
    // in the log: the managers get nothing and the level stays paused. Returns whether it loaded.
    bool LoadLevel(std::string_view text);
    // Reads and loads the current level's file, with the game paused first.
    bool LoadCurrentLevel();
    void ClearLevel();
    void InitStartParameters();
    bool IsBuildingPresent(ObjectType type) const;
    bool CheckCollectionItemUnlock(int index) const;
    void RestartLevel();
    void NextLevel();

    // Whether the last load built a level.
    bool IsLoaded() const { return loaded_; }

protected:
    // The load routine: once per scene.
    void Start() override;

private:
    bool loaded_ = false;
};

}  // namespace game
