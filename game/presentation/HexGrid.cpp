/*
 * Lays ground tiles from level records and works out tile pictures from neighbouring ground types.
 * In loading, LoadData takes type and side index straight from the record, and SetCellTile turns
 * them into a sprite name. In editing, CalculateNeigbours links the cells held in the grid's table
 * first; after that SetCellType recomputes the index and spreads the change to neighbours. Tiles
 * and RemoveGrid work on the node's children, while GetCellByIndex and ClearAll work on the table.
 */
#include "game/presentation/HexGrid.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace game {

namespace {

constexpr engine::Vector3 kLaidPosition{1969.0f, -1815.0f, HexGrid::kGroundZ};

}  // namespace

std::string_view HexCellType::Prefix(int cellType) {
    // The order must follow the kCell_ constants, since the type is used directly as the position.
    static constexpr std::string_view kPrefixes[kCellTypesNum] = {
        "",       "road",      "water",       "ground", "limestone", "grbase",
        "grsnow", "riverbase", "riverfrozen", "rdbase", "rdfrozen"};
    if (cellType < 0 || cellType >= kCellTypesNum) return {};
    return kPrefixes[cellType];
}

// A road tile with index 1001 gives "road001001". Grass and unknown types give an empty name,
// which SetCellTileSprite takes as an order to hide the tile.
std::string HexCell::TileSpriteName(int cellType, int cellTileIndex) {
    const std::string_view prefix = HexCellType::Prefix(cellType);
    if (prefix.empty()) return {};
    char digits[24];
    std::snprintf(digits, sizeof digits, "%06d", cellTileIndex);
    return std::string(prefix) + digits;
}

void HexCell::SetCellTile() {
    SetCellTileSprite(TileSpriteName(cellType, cellTileIndex));
}

void HexCell::SetCellTileSprite(const std::string& spriteName) {
    toolkit::Sprite* sprite = spriteTile.Get();
    if (sprite == nullptr) return;
    if (spriteName.empty()) {
        sprite->SetEnabled(false);
        return;
    }
    sprite->SetEnabled(true);
    sprite->SetSprite(spriteName);
    // The id is read back after setting the sprite, so that neighbours are compared by what is
    // really shown. A negative id or no collection leaves nothing to compare.
    const int id = sprite->spriteId();
    const auto collection = sprite->collection();
    if (id < 0 || !collection) return;
    // Two equal tiles side by side alternate with the second drawing, where there is one.
    for (const auto& ref : neighbourCells) {
        const HexCell* n = ref.Get();
        if (n == nullptr || n == this || n->spriteTile.Get() == nullptr) continue;
        const toolkit::Sprite* other = n->spriteTile.Get();
        // A neighbour already showing the second drawing has another id and does not match, which
        // is what makes the drawings alternate.
        if (other->spriteId() != id || other->collection() != collection) continue;
        const std::string second = spriteName + "_2";
        if (collection->GetSpriteIdByName(second) >= 0) sprite->SetSprite(second);
        return;
    }
}

void HexCell::SetCellType(int val) {
    cellType = val;
    UpdateCellTile(nullptr);
}

// Sums one decimal digit for each side with other ground: Up and LeftDown differing give 1 + 10000
// = 10001. A missing neighbour adds nothing, so the grid's edge counts as the same ground.
void HexCell::UpdateCellTile(HexCell* excludeNeighbour) {
    const int old = cellTileIndex;
    int sum = 0;
    const int count = static_cast<int>(neighbourCells.size());
    for (int d = 0; d < HexCellNeighbour::kNeighbourNum && d < count; ++d) {
        const HexCell* n = neighbourCells[static_cast<std::size_t>(d)].Get();
        if (n != nullptr && n->cellType != cellType) sum += HexCellTileIndex::kWeight[d];
    }
    // Stored before the neighbours are called: when the update comes back to this cell it finds
    // the same sum and stops, which ends the recursion.
    cellTileIndex = sum;
    SetCellTile();
    // An unchanged sum means the same sides differ as before. Differing is mutual, so the
    // neighbours' own sums are not affected by this cell, provided the old index was up to date.
    if (sum == old) return;
    for (const auto& ref : neighbourCells) {
        HexCell* n = ref.Get();
        if (n != nullptr && n != excludeNeighbour) n->UpdateCellTile(this);
    }
}

void HexCell::CalculateNeighbourCells() {
    if (!HexGrid::Inited()) return;
    const HexGrid* grid = HexGrid::I();
    for (int d = 0; d < HexCellNeighbour::kNeighbourNum; ++d) {
        // Null results are kept too, because the position in the list is the direction that
        // selects the weight in UpdateCellTile.
        neighbourCells.emplace_back(grid->GetCellByIndex(
            row + HexCellNeighbour::kRowStep[d], column + HexCellNeighbour::kColumnStep[d]));
    }
}

void HexGrid::LoadData(const std::vector<LDGridCell>& grid_cells) {
    if (tileTemplate.empty() || !engine::Templates::IsRegistered(tileTemplate)) return;
    engine::Transform* node = transform();
    // Laid from the unmirrored state whatever a previous load left, so that every tile of every
    // load ends mirrored the same way.
    node->SetPosition({0.0f, 0.0f, kGroundZ});
    node->SetLocalScale({1.0f, 1.0f, 1.0f});
    for (const LDGridCell& record : grid_cells) {
        engine::GameObject* go = engine::Instantiate(tileTemplate);
        if (go == nullptr) continue;
        go->transform()->SetParent(node, true);
        // With the default offsets, row 2 and column 3 give x = 2*18 + 3*76 = 264 and y = 2*78 +
        // 3*24 = 228.
        engine::Vector3 at = rowsOffset * static_cast<float>(record.index_i) +
                             columnsOffset * static_cast<float>(record.index_j);
        at.z = kGroundZ;
        go->transform()->SetPosition(at);
        HexCell* cell = go->GetComponent<HexCell>();
        if (cell == nullptr) continue;
        cell->row = record.index_i;
        cell->column = record.index_j;
        // The fields are written directly; SetCellType would replace the recorded index with one
        // computed from neighbours.
        cell->cellTileIndex = record.cell_index;
        cell->cellType = record.cell_type;
        cell->SetCellTile();
    }
    // Moving and mirroring the node carries all its tiles along. Under an unscaled, unrotated
    // parent, the tile laid at (264, 228) ends at x = 1969 - 264 = 1705 and y = -1815 + 228 =
    // -1587.
    node->SetPosition(kLaidPosition);
    node->SetLocalScale({-1.0f, 1.0f, 1.0f});
}

void HexGrid::RemoveGrid() {
    // Tiles returns its own list, so destroying children does not disturb the walk. The mirrored
    // scale stays until the next LoadData resets it.
    for (HexCell* cell : Tiles()) engine::DestroyImmediate(cell->gameObject());
    transform()->SetPosition({0.0f, 0.0f, kGroundZ});
}

std::vector<HexCell*> HexGrid::Tiles() const {
    std::vector<HexCell*> out;
    const engine::Transform* node = transform();
    for (int k = 0; k < node->childCount(); ++k) {
        engine::GameObject* child = node->GetChild(k)->gameObject();
        if (HexCell* cell = child->GetComponent<HexCell>()) out.push_back(cell);
    }
    return out;
}

HexCell* HexGrid::GetCellByIndex(int row, int column) const {
    // The declared size and the actual table are both checked, as the table may be smaller or
    // empty. Negative values must be turned away before the casts to an unsigned type.
    if (row < 0 || column < 0 || row >= rowsCount || column >= columnsCount) return nullptr;
    if (row >= static_cast<int>(cells.size())) return nullptr;
    const auto& line = cells[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(line.size())) return nullptr;
    return line[static_cast<std::size_t>(column)].Get();
}

void HexGrid::CalculateNeigbours() {
    for (const auto& line : cells) {
        for (const auto& ref : line) {
            if (HexCell* cell = ref.Get()) cell->CalculateNeighbourCells();
        }
    }
}

void HexGrid::ClearAll() {
    for (const auto& line : cells) {
        for (const auto& ref : line) {
            HexCell* cell = ref.Get();
            if (cell == nullptr) continue;
            // Grass has no sprite prefix, so this hides the tile but keeps the cell and its links.
            cell->cellType = HexCellType::kCell_Grass;
            cell->cellTileIndex = 0;
            cell->SetCellTile();
        }
    }
}

}  // namespace game
