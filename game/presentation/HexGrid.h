// The hexagonal ground: tiles laid from the level's grid records, each showing the picture of its
// ground type and of the sides it shares with other ground, and the autotiling the level editor
// uses to derive those sides from the neighbours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "toolkit/Sprite.h"

namespace game {

class HexCellType {
public:
    static constexpr int kCell_Grass = 0;
    static constexpr int kCell_Road = 1;
    static constexpr int kCell_Water = 2;
    static constexpr int kCell_Ground = 3;
    static constexpr int kCell_Limestone = 4;
    static constexpr int kCell_Grbase = 5;
    static constexpr int kCell_Grsnow = 6;
    static constexpr int kCell_Riverbase = 7;
    static constexpr int kCell_Riverfrozen = 8;
    static constexpr int kCell_Rdbase = 9;
    static constexpr int kCell_Rdfrozen = 10;
    static constexpr int kCellTypesNum = 11;
    // The sprite names' prefix; empty for grass and for anything outside the table.
    static std::string_view Prefix(int cellType);
};

class HexCellNeighbour {
public:
    static constexpr int kNeighbour_Up = 0;
    static constexpr int kNeighbour_RightUp = 1;
    static constexpr int kNeighbour_RightDown = 2;
    static constexpr int kNeighbour_Down = 3;
    static constexpr int kNeighbour_LeftDown = 4;
    static constexpr int kNeighbour_LeftUp = 5;
    static constexpr int kNeighbourNum = 6;
    // The grid step (rows, columns) of each direction.
    static constexpr int kRowStep[kNeighbourNum] = {1, 0, -1, -1, 0, 1};
    static constexpr int kColumnStep[kNeighbourNum] = {0, 1, 1, 0, -1, -1};
};

class HexCellTileIndex {
public:
    static constexpr int kIndex_Up = 1;
    static constexpr int kIndex_RightUp = 10;
    static constexpr int kIndex_RightDown = 100;
    static constexpr int kIndex_Down = 1000;
    static constexpr int kIndex_LeftDown = 10000;
    static constexpr int kIndex_LeftUp = 100000;
    static constexpr int kWeight[HexCellNeighbour::kNeighbourNum] = {
        kIndex_Up, kIndex_RightUp, kIndex_RightDown, kIndex_Down, kIndex_LeftDown, kIndex_LeftUp};
};

class HexCell : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> spriteTile;
    int row = 0;
    int column = 0;

    int CellTileIndex() const { return cellTileIndex; }
    void SetCellTileIndex(int value) {
        cellTileIndex = value;
        SetCellTile();
    }
    int CellType() const { return cellType; }
    void SetCellTypeValue(int value) { cellType = value; }
    const std::vector<engine::Ref<HexCell>>& NeighbourCells() const { return neighbourCells; }

    // The sprite name of a type and index: prefix and at least six digits; empty without prefix.
    static std::string TileSpriteName(int cellType, int cellTileIndex);

    void SetCellTile();
    void SetCellTileSprite(const std::string& spriteName);

    // Editing.
    void SetCellType(int val);
    void UpdateCellTile(HexCell* excludeNeighbour);
    void CalculateNeighbourCells();

    int cellTileIndex = 0;
    int cellType = 0;
    std::vector<engine::Ref<HexCell>> neighbourCells;
};

class HexGrid : public vhLocalSingletonBehaviour<HexGrid> {
public:
    static constexpr float kGroundZ = 900.0f;
    // The template a tile is made from; empty lays nothing.
    std::string tileTemplate;
    int rowsCount = 34;
    int columnsCount = 45;
    engine::Vector3 rowsOffset{18.0f, 78.0f, 0.0f};
    engine::Vector3 columnsOffset{76.0f, 24.0f, 0.0f};
    std::vector<std::vector<engine::Ref<HexCell>>> cells;

    void LoadData(const std::vector<LDGridCell>& grid_cells);
    void RemoveGrid();

    // Editing.
    HexCell* GetCellByIndex(int row, int column) const;
    void CalculateNeigbours();
    void ClearAll();
    void BuildGrid() {}

    // The tiles below the grid node.
    std::vector<HexCell*> Tiles() const;
};

}  // namespace game
