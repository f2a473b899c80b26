// The hexagonal ground: tile names, where the tiles of a load end up, the second drawing of equal
// neighbours, and the autotiled field of the editing operations.
#include "game/presentation/HexGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/templates/Templates.h"
#include "toolkit/SpriteCollection.h"

namespace {

using game::HexCell;
using game::HexCellType;
using game::HexGrid;
using game::LDGridCell;

// The index is written as a decimal number padded with zeros to six digits: 101 becomes 000101.
// Six is only a minimum width, so the seven digits of 1000000 come out whole. Grass, the count
// value and -1 give an empty name.
TEST(HexCellName, PrefixAndSixDigits) {
    struct Case {
        int type;
        int index;
        const char* name;
    } const cases[] = {
        {HexCellType::kCell_Road, 11011, "road011011"},
        {HexCellType::kCell_Water, 101, "water000101"},
        {HexCellType::kCell_Water, 0, "water000000"},
        {HexCellType::kCell_Rdfrozen, 111111, "rdfrozen111111"},
        {HexCellType::kCell_Riverbase, 1000000, "riverbase1000000"},
        {HexCellType::kCell_Grass, 11, ""},
        {HexCellType::kCellTypesNum, 0, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexCell::TileSpriteName(c.type, c.index), c.name) << c.type << " " << c.index;
    }
}

class HexGridTest : public ::testing::Test {
protected:
    // Only road000000 has a second drawing here; the alternation test needs one kind with it and
    // one without. tileTemplate has to be set because a load without it lays nothing.
    HexGridTest() {
        auto ground = std::make_shared<toolkit::SpriteCollection>("ground");
        for (const char* name : {"road000000", "road000000_2", "water000000", "water000101"}) {
            ground->AddSprite({.name = name, .size = {96.0f, 96.0f}});
        }
        toolkit::SpriteCollection::Register(ground);
        toolkit::SpriteCollection::SetDefaultCollections({"ground"});
        game::RegisterTemplates();
        app.Step();
        grid = engine::GameObject::Create("HexGrid")->AddComponent<HexGrid>();
        grid->tileTemplate = game::kHexCellTemplate;
    }
    // The collections are registered through static calls, not held by the fixture; clearing them
    // keeps this ground out of the next test.
    ~HexGridTest() override { toolkit::SpriteCollection::ClearCache(); }

    HexCell* At(int row, int column) {
        for (HexCell* c : grid->Tiles()) {
            if (c->row == row && c->column == column) return c;
        }
        return nullptr;
    }

    // A full table of road, laid as the editor would, with the neighbours computed.
    void FillTable(int rows, int columns) {
        grid->rowsCount = rows;
        grid->columnsCount = columns;
        std::vector<LDGridCell> records;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) records.push_back({1, 0, i, j});
        }
        grid->LoadData(records);
        grid->cells.assign(static_cast<std::size_t>(rows), {});
        // Each tile is filed under its own row and column, so the order of Tiles() does not
        // matter. The table is filled before the neighbours are computed.
        for (HexCell* c : grid->Tiles()) {
            auto& line = grid->cells[static_cast<std::size_t>(c->row)];
            line.resize(static_cast<std::size_t>(columns));
            line[static_cast<std::size_t>(c->column)] = c;
        }
        grid->CalculateNeigbours();
    }

    engine::HeadlessEngine app;
    HexGrid* grid = nullptr;
};

TEST_F(HexGridTest, TilesEndMirroredAroundTheGridsCorner) {
    grid->LoadData({{2, 101, 0, 0}, {1, 0, 1, 2}, {0, 0, 3, 4}});
    // From the corner (1969, -1815) a row adds -18 to x and 78 to y, a column -76 and 24. Row 1,
    // column 2 is therefore 1969 - 18 - 152 = 1799 and -1815 + 78 + 48 = -1689.
    struct Case {
        int row, column;
        engine::Vector3 at;
    } const cases[] = {
        {0, 0, {1969.0f, -1815.0f, 900.0f}},
        {1, 2, {1799.0f, -1689.0f, 900.0f}},
        {3, 4, {1969.0f - 54.0f - 304.0f, -1815.0f + 234.0f + 96.0f, 900.0f}},
    };
    for (const Case& c : cases) {
        HexCell* cell = At(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        const engine::Vector3 p = cell->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-3) << c.row << "," << c.column;
        EXPECT_NEAR(p.y, c.at.y, 1e-3) << c.row << "," << c.column;
        EXPECT_NEAR(p.z, c.at.z, 1e-3) << c.row << "," << c.column;
    }
    EXPECT_EQ(At(0, 0)->spriteTile->spriteName(), "water000101");
    EXPECT_TRUE(At(0, 0)->spriteTile->enabled());
    // Grass shows nothing.
    EXPECT_FALSE(At(3, 4)->spriteTile->enabled());
    EXPECT_EQ(grid->transform()->localScale().x, -1.0f);
}

TEST_F(HexGridTest, WithoutATemplateNothingIsLaidAndTheGridStaysPut) {
    // With no template the load has to leave the grid unmoved and unmirrored: x stays 5 and the
    // scale 1, where a load that lays tiles sets it to -1.
    grid->tileTemplate.clear();
    grid->transform()->SetPosition({5.0f, 6.0f, 7.0f});
    grid->LoadData({{1, 0, 0, 0}});
    EXPECT_TRUE(grid->Tiles().empty());
    EXPECT_EQ(grid->transform()->position().x, 5.0f);
    EXPECT_EQ(grid->transform()->localScale().x, 1.0f);
}

// Whatever the loads before left, every load lays its tiles in the same places, drawn mirrored
// the same way.
TEST_F(HexGridTest, EveryLoadLaysItsTilesAlike) {
    const std::vector<LDGridCell> records = {{1, 0, 1, 2}};
    grid->LoadData(records);
    const engine::Vector3 first = At(1, 2)->transform()->position();
    // The lossy scale takes in the grid's own, so a load that flipped an already mirrored grid
    // back would show as a change of sign.
    const float firstMirror = At(1, 2)->transform()->lossyScale().x;
    for (const bool removeFirst : {true, false}) {
        if (removeFirst) grid->RemoveGrid();
        if (!removeFirst) {
            grid->RemoveGrid();
            grid->LoadData({{1, 0, 5, 5}});  // a load without a clear after it
        }
        grid->LoadData(records);
        HexCell* again = nullptr;
        for (HexCell* c : grid->Tiles()) {
            if (c->row == 1) again = c;
        }
        ASSERT_NE(again, nullptr);
        const engine::Vector3 p = again->transform()->position();
        EXPECT_NEAR(p.x, first.x, 1e-3) << removeFirst;
        EXPECT_NEAR(p.y, first.y, 1e-3) << removeFirst;
        EXPECT_EQ(again->transform()->lossyScale().x, firstMirror) << removeFirst;
    }
}

TEST_F(HexGridTest, RemoveGridTakesTheTilesAtOnceAndKeepsTheScale) {
    grid->LoadData({{1, 0, 0, 0}, {1, 0, 0, 1}});
    grid->RemoveGrid();
    EXPECT_TRUE(grid->Tiles().empty());
    EXPECT_EQ(grid->transform()->position().x, 0.0f);
    EXPECT_EQ(grid->transform()->position().z, 900.0f);
    // The mirroring outlives the removal, so the next load starts from a grid already at -1 and
    // has to end there too.
    EXPECT_EQ(grid->transform()->localScale().x, -1.0f);
}

TEST_F(HexGridTest, EqualNeighboursAlternateWithTheSecondDrawing) {
    FillTable(3, 3);
    HexCell* centre = At(1, 1);
    centre->SetCellTile();
    // Its neighbours show road000000 already.
    EXPECT_EQ(centre->spriteTile->spriteName(), "road000000_2");
    // Without a second drawing the tile shows its own.
    At(0, 0)->cellType = HexCellType::kCell_Water;
    // Assigning cellType redraws nothing, so the order of the two redraws counts: (0, 1) shows
    // water000000 first, and (0, 0) then meets an equal neighbour while no water000000_2 is
    // registered.
    At(0, 1)->cellType = HexCellType::kCell_Water;
    At(0, 1)->SetCellTile();
    At(0, 0)->SetCellTile();
    EXPECT_EQ(At(0, 0)->spriteTile->spriteName(), "water000000");
}

TEST_F(HexGridTest, OneWaterCellInRoadBordersEachNeighbourOnTheSideFacingIt) {
    FillTable(5, 5);
    for (HexCell* c : grid->Tiles()) c->UpdateCellTile(nullptr);
    for (int i = 1; i < 4; ++i) {
        for (int j = 1; j < 4; ++j) EXPECT_EQ(At(i, j)->CellTileIndex(), 0) << i << "," << j;
    }
    // SetCellType also updates the neighbours, which is why their indices are read below without
    // another UpdateCellTile. The water cell differs from the road on all six sides, hence six
    // ones.
    At(2, 2)->SetCellType(HexCellType::kCell_Water);
    EXPECT_EQ(At(2, 2)->CellTileIndex(), 111111);
    // A digit is 1 where the cell on that side is of another kind. From the units up, the sides
    // are the row and column offsets (1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1) and (1, -1). From
    // (3, 1) to the water at (2, 2) is (-1, 1), the third digit: 100.
    struct Case {
        int row, column, index;
    } const cases[] = {
        {1, 2, 1},       // below: its up side
        {3, 2, 1000},    // above: its down side
        {2, 1, 10},      // left down: its right up side
        {2, 3, 10000},   // right up: its left down side
        {3, 1, 100},     // left up: its right down side
        {1, 3, 100000},  // right down: its left up side
        {0, 0, 0},      {4, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(At(c.row, c.column)->CellTileIndex(), c.index) << c.row << "," << c.column;
    }
    // Back to road: the field is plain again.
    At(2, 2)->SetCellType(HexCellType::kCell_Road);
    for (const Case& c : cases) EXPECT_EQ(At(c.row, c.column)->CellTileIndex(), 0);
    // Unlike RemoveGrid, ClearAll keeps the tiles and turns them to grass, so At still finds the
    // cell.
    grid->ClearAll();
    EXPECT_EQ(At(2, 2)->CellType(), HexCellType::kCell_Grass);
    EXPECT_FALSE(At(2, 2)->spriteTile->enabled());
}

TEST_F(HexGridTest, CellsOutsideTheTableHaveNoNeighbours) {
    FillTable(2, 2);
    // There are six slots at the table's edge as well, with null for a side that leaves it. The
    // first two follow the order of the index digits: offsets (1, 0) and (0, 1).
    const auto& n = At(0, 0)->NeighbourCells();
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(n[0].Get(), At(1, 0));
    EXPECT_EQ(n[1].Get(), At(0, 1));
    EXPECT_EQ(n[2].Get(), nullptr);
    EXPECT_EQ(n[3].Get(), nullptr);
    EXPECT_EQ(n[4].Get(), nullptr);
    EXPECT_EQ(n[5].Get(), nullptr);
    EXPECT_EQ(grid->GetCellByIndex(2, 0), nullptr);
    EXPECT_EQ(grid->GetCellByIndex(-1, 0), nullptr);
}

}  // namespace
