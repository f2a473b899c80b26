// The level's ground tiles and scenery. For now they only count the records handed to them; the
// tiles and pieces come with the presentation work.
#pragma once

#include <vector>

#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"

namespace game {

class HexGrid : public vhLocalSingletonBehaviour<HexGrid> {
public:
    void LoadData(const std::vector<LDGridCell>& cells) {
        cellsLoaded = static_cast<int>(cells.size());
    }
    void RemoveGrid() { cellsLoaded = 0; }
    int cellsLoaded = 0;
};

class EnvironmentManager : public vhLocalSingletonBehaviour<EnvironmentManager> {
public:
    void LoadData(const std::vector<LDEnvObject>& objects) {
        piecesLoaded = static_cast<int>(objects.size());
    }
    void ClearAll() { piecesLoaded = 0; }
    int piecesLoaded = 0;
};

}  // namespace game
