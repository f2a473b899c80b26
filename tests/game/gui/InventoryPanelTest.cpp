// The inventory panel in the level's frame: its layout by number of kinds, putting it away, and
// a damaged display order in the profile.
#include <gtest/gtest.h>

#include <vector>

#include "LevelFrameSupport.h"
#include "game/gui/Inventory.h"

namespace {

using frametest::FrameTest;
using frametest::LevelSpec;
using game::CellsPanel;
using game::InventoryResourcesManager;

// Tests of the inventory panel in a loaded level. The layout test drives the panel directly with
// counts of kinds and reads back the positions, sizes and active cells; the saved order test
// damages the profile before the level loads, so that the loading itself meets the bad entries.
// The accessors look the panel up afresh at each call, so they need a level loaded first.
class InventoryPanelTest : public FrameTest {
protected:
    CellsPanel& Cells() { return *CellsPanel::Find(); }
    // Counts the cells whose own active flag is set; a hidden parent does not change the result.
    int ActiveCells() {
        int active = 0;
        for (const auto& cell : Cells().inventoryCellsList) active += cell->activeSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(InventoryPanelTest, TheLayoutFollowsTheNumberOfKinds) {
    ASSERT_TRUE(LoadLevel(1));
    struct Case {
        int kinds;
        float containerX, containerY;
        float backgroundX, backgroundY, backgroundHeight;
        bool twoColumns;
    };
    // The rows sit on both sides of each change: up to 12 kinds the container stays at x 59 with
    // one column, and from 13 it moves to x -20 and the second column comes on. 13 and 24 kinds
    // share one layout, since the height is already that of a full column of 12.
    const Case cases[] = {
        {1, 59, -417, 235, 115, 252, false},
        {2, 59, -390, 235, 105, 252, false},
        {4, 59, -285.4759f, 235, 205.472f, 391.7936f, false},
        {10, 59, -66, 235, 417, 848.4253f, false},
        {11, 59, -33, 235, 451, 938.467f, false},
        {12, 59, -33, 235, 459, 1017.244f, false},
        {13, -20, -33, 159, 459, 1017.244f, true},
        {24, -20, -33, 159, 459, 1017.244f, true},
    };
    CellsPanel& cells = Cells();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        // The same panel is laid out again for each row without a reset, so each call also has to
        // undo what the previous count left behind.
        cells.UpdateInventoryUI(c.kinds, c.kinds, {});
        EXPECT_EQ(ActiveCells(), c.kinds);
        const engine::Vector3 container = cells.transformCellsPanel->localPosition();
        EXPECT_FLOAT_EQ(container.x, c.containerX);
        EXPECT_FLOAT_EQ(container.y, c.containerY);
        const engine::Vector3 back = cells.backgroundCellsPanel->transform()->localPosition();
        EXPECT_FLOAT_EQ(back.x, c.backgroundX);
        EXPECT_FLOAT_EQ(back.y, c.backgroundY);
        EXPECT_FLOAT_EQ(cells.backgroundCellsPanel->dimensions().y, c.backgroundHeight);
        EXPECT_FLOAT_EQ(cells.backgroundCellsPanel->dimensions().x, 549.2679f);
        EXPECT_TRUE(cells.column1CellsPanel->activeSelf());
        EXPECT_EQ(cells.column2CellsPanel->activeSelf(), c.twoColumns);
    }

    // More kinds than cells leave the layout as it is; none puts every cell away.
    cells.UpdateInventoryUI(25, 25, {});
    EXPECT_EQ(ActiveCells(), 24);
    cells.UpdateInventoryUI(0, 0, {});
    EXPECT_EQ(ActiveCells(), 0);

    // Closing is tried from a filled panel, since the call with no kinds just before has already
    // put the cells away.
    cells.UpdateInventoryUI(5, 5, {});
    cells.CloseInventoryGUI();
    EXPECT_TRUE(cells.IsPutAway());
    EXPECT_FLOAT_EQ(cells.backgroundCellsPanel->transform()->localPosition().y, 239.9999f)
        << "its height kept";
}

TEST_F(InventoryPanelTest, ADamagedSavedOrderIsReportedAndItsBadEntriesLeftOut) {
    auto& saved = player().inventoryitemOrder();
    // -1 marks a free place. The places left at -1 are not among the three reports counted below,
    // so an empty place is not an error.
    saved.fill(-1);
    // Item 9, an index past the items, item 9 again, a negative one, then item 2.
    saved[0] = 9;
    // The order holds indices from 0 while items are numbered from 1: item 75, the last, has index
    // 74, so 75 is the first index out of range.
    saved[1] = 75;
    saved[2] = 9;
    saved[3] = -7;
    saved[4] = 2;
    LevelSpec spec;
    // Items 3 and 10 become indices 2 and 9 in the order. The saved order had 9 ahead of 2, so the
    // two outcomes can be told apart.
    spec.items = {{3, 1}, {10, 1}};
    ASSERT_TRUE(LoadLevel(1, spec));
    const InventoryResourcesManager* manager = InventoryResourcesManager::Find();
    ASSERT_NE(manager, nullptr);

    EXPECT_EQ(log.Count("saved inventory order"), 3) << "the index past the items, the repeat "
                                                        "and the negative one";

    // The panel starts on an empty stock, which empties the order; the goal window's items
    // then come in item order.
    ASSERT_TRUE(WaitShown("StartPanel"));
    EXPECT_EQ(manager->inventoryItemsOrder, (std::vector<int>{2, 9}));
    EXPECT_EQ(Cells().CellIcon(0)->spriteName(), "ico_res_Res_inv_it3_steel_ingot");
    EXPECT_EQ(Cells().CellIcon(1)->spriteName(), "ico_res_Res_inv_it10");
}

// A name that is not an inventory item, the empty one included, falls back to the icon of item 1
// instead of giving an icon name that does not exist.
TEST(InventorySpriteNames, ItemsHaveTheirIconsAndAnythingElseTheFirstItems) {
    const std::pair<const char*, const char*> cases[] = {
        {"Res_inv_it1_castiron_ingot", "ico_res_Res_inv_it1_castiron_ingot"},
        {"Res_inv_it71", "ico_res_Res_inv_it71"},
        {"Res_inv_it75", "ico_res_Res_inv_it75"},
        {"Res_Food", "ico_res_Res_inv_it1_castiron_ingot"},
        {"", "ico_res_Res_inv_it1_castiron_ingot"},
    };
    for (const auto& [name, icon] : cases) {
        EXPECT_EQ(InventoryResourcesManager::GetSpriteName(name), icon) << name;
    }
}

}  // namespace
