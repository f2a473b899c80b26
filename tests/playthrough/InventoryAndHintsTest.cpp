// The inventory panel and the hint glows on a small level of items, played headless through the
// tap road: items carried home fly into their cells, recipes are made from what is held (also
// with more kinds than cells), and a doable object glows every 15 seconds of running play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Inventory.h"
#include "game/gui/ObjectsHighlighter.h"
#include "game/objects/BaseObject.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::CellsPanel;
using game::HighlightingObject;
using game::InventoryResourcesManager;
using game::ObjectType;
using game::ResourceType;

// The four ids repeat the "id" values that ItemsData writes into the level's objects. Taps and
// object lookups go by these numbers, so change both together.
constexpr int kHouse = 1;
constexpr int kFirstItem = 2;   // an inventory item 29 on the map
constexpr int kSecondItem = 3;  // an inventory item 30 on the map
constexpr int kWood = 4;        // a wood pile

// Gives the number a level file stores under "type", so the generated level follows the enum if
// its values move.
int Type(ObjectType t) {
    return static_cast<int>(t);
}

// The shipped action table (it has the recipes), a level with a house, two items and a wood pile,
// and glows for the looks of its objects.
class ItemsData {
public:
    // Stages a content folder of its own. The house stands on point 1, and each other object lies
    // at the end of its own 300-unit joint, so no trip passes another object's point.
    ItemsData() {
        const fs::path content = GAME_CONTENT_DIR;
        // Neither copy_file nor ofstream makes a missing folder, so the folders come first.
        fs::create_directories(dir_ / "Config");
        fs::create_directories(dir_ / "Levels");
        fs::create_directories(dir_ / "Sprites");
        fs::copy_file(content / "Config" / "config.tsv", dir_ / "Config" / "config.tsv");
        fs::copy_file(content / "settings.txt", dir_ / "settings.txt");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything reads the level.
        std::ofstream(dir_ / "Levels" / "level_01.txt")
            << R"({
 "start_condition": {"house01": 2, "availableBoosts": []},
 "end_condition": {"end_condition_total": 900, "end_condition_amount03": 600,
                   "end_condition_amount02": 700, "end_condition_amount01": 900},
 "level_tasks": [{"task_type": 2, "task_amount": 900}],
 "path_points": [{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 300, "pos_y": 0},
                 {"id": 3, "pos_x": -300, "pos_y": 0}, {"id": 4, "pos_x": 0, "pos_y": 300}],
 "path_joints": [{"id": 1, "point_id01": 1, "point_id02": 2},
                 {"id": 2, "point_id01": 1, "point_id02": 3},
                 {"id": 3, "point_id01": 1, "point_id02": 4}],
 "objects": [
  {"id": 1, "type": )" +
                   std::to_string(Type(ObjectType::Obj_House01)) +
                   R"(, "pos_x": 0, "pos_y": 0, "object_pointId": 1},
  {"id": 2, "type": )" +
                   std::to_string(Type(ObjectType::Res_inv_it29)) +
                   R"(, "pos_x": 300, "pos_y": 0, "object_pointId": 2},
  {"id": 3, "type": )" +
                   std::to_string(Type(ObjectType::Res_inv_it30)) +
                   R"(, "pos_x": -300, "pos_y": 0, "object_pointId": 3},
  {"id": 4, "type": )" +
                   std::to_string(Type(ObjectType::Res_Wood)) +
                   R"(, "pos_x": 0, "pos_y": 300, "object_pointId": 4}],
 "level_uniqresources": []
}
)";
        // Four 100 by 100 looks lie side by side at x 0, 100, 200 and 300, which fits the declared
        // 512-wide texture.
        std::ofstream glow(dir_ / "Sprites" / "glow.txt");
        glow << "texture Sprites/glow_0.png 512 512\n";
        int x = 0;
        for (ObjectType t : {ObjectType::Obj_House01, ObjectType::Res_inv_it29,
                             ObjectType::Res_inv_it30, ObjectType::Res_Wood}) {
            // The name comes from the same function that names an object's look, so each glow can
            // be matched to its object by name.
            glow << "sprite " << game::BaseObject::GetSpriteName(t, 0, 0) << " " << x
                 << " 0 100 100\n";
            x += 100;
        }
    }
    // The reference points into dir_, so it is good only while this object lives.
    const fs::path& path() const { return dir_.path(); }

private:
    testsupport::TempDir dir_;
};

class InventoryPlayTest : public ::testing::Test {
protected:
    // The sprite cache is static and outlives a test, so it is emptied on both sides of each one.
    // Otherwise sheets read from one staged folder could serve a test that staged another. The
    // body runs after the harness is built but before any test loads a level.
    InventoryPlayTest() { toolkit::SpriteCollection::ClearCache(); }
    ~InventoryPlayTest() override { toolkit::SpriteCollection::ClearCache(); }

    int Stock(ResourceType slot) const { return level.Stock()[slot]; }
    // Looks the panel up on each call and dereferences the result at once, so call it only after a
    // level has been loaded. The same holds for Manager().
    CellsPanel& Cells() const { return *CellsPanel::Find(); }
    InventoryResourcesManager& Manager() const { return *InventoryResourcesManager::Find(); }
    // Counts cells that show, not kinds held: with thirty kinds it gives kPanelCells.
    int ActiveCells() const {
        int active = 0;
        for (const auto& cell : Cells().inventoryCellsList) active += cell->activeSelf() ? 1 : 0;
        return active;
    }
    // True when no unit is out on the map, which is also the case before the first one leaves.
    bool AllHome() const { return level.Units().empty(); }
    // Taps the object and plays until its unit is home and the panel has handled the pick-up.
    void PickUp(int id) {
        // A failed ASSERT in here returns from PickUp only; the calling test records the failure
        // and carries on with its next line.
        ASSERT_TRUE(level.Tap(id));
        // AllHome() also holds before the unit sets out, so the departure must be seen first, or
        // the next wait could end too early.
        ASSERT_TRUE(level.StepUntil([&] { return !AllHome(); }, 5.0)) << "no unit went out";
        ASSERT_TRUE(level.StepUntil(
            [&] { return level.Idle() && AllHome() && Cells().stopAnimGetRes1; }, 30.0))
            << "object " << id << " was not brought home";
    }

    // Order matters: level is built from data.path(), so data must be declared before it. Members
    // are destroyed in reverse, so the harness goes before the folder it was given.
    engine::LogCapture log;
    ItemsData data;
    testsupport::LevelHarness level{data.path()};
};

TEST_F(InventoryPlayTest, AnItemPickedUpOnTheMapFliesIntoItsCell) {
    ASSERT_TRUE(level.LoadAndStart(1));
    EXPECT_TRUE(Cells().IsPutAway()) << "no item held yet";

    // A plain tap instead of PickUp, which would return only after the flight this test wants to
    // watch.
    ASSERT_TRUE(level.Tap(kFirstItem));
    ASSERT_TRUE(level.StepUntil([&] { return Cells().PickUpFlying(); }, 30.0));
    EXPECT_EQ(Stock(ResourceType::Res_inv_it29), 1);
    EXPECT_FALSE(Cells().IsPutAway());
    ASSERT_EQ(ActiveCells(), 1);
    EXPECT_EQ(Cells().CellIcon(0)->spriteName(), "ico_res_Res_inv_it29");
    EXPECT_FALSE(Cells().CellCount(0)->gameObject()->activeSelf()) << "one is not counted";
    // The order holds zero-based kind indices, one less than the item's number: item 29 is 28, and
    // likewise item 71 is 70.
    EXPECT_EQ(Manager().inventoryItemsOrder, std::vector<int>{28});

    toolkit::Sprite* icon = Cells().res1CellSprite.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName(), "ico_res_Res_inv_it29");
    EXPECT_TRUE(icon->enabled());
    // The flight ends 2 units to the right of the cell's own origin. TransformPoint turns that
    // into world coordinates, which is what the icon's position() is compared in.
    const engine::Vector3 cell =
        Cells().inventoryCellsList[0]->transform()->TransformPoint({2.0f, 0.0f, 0.0f});
    // Reads the icon's position anew on each call while the target stays fixed; depth is ignored.
    const auto distance = [&] {
        const engine::Vector3 at = icon->transform()->position();
        return std::hypot(at.x - cell.x, at.y - cell.y);
    };
    const float start = distance();
    EXPECT_GT(start, 10.0f) << "the icon starts beside the house, away from the panel";
    // A few frames show the icon moving towards the cell while the flight is still under way.
    level.Step(3);
    EXPECT_LT(distance(), start);
    ASSERT_TRUE(level.StepUntil([&] { return !Cells().PickUpFlying(); }, 3.0));
    EXPECT_LT(distance(), 0.01f);
    EXPECT_FALSE(icon->enabled()) << "switched off in its cell";
}

// Resources are added straight to the player, with no unit or trip, and the panel must follow at
// once, without a frame being stepped. The count label is switched on only from the second unit.
TEST_F(InventoryPlayTest, ASecondUnitOfAKindShowsItsCount) {
    ASSERT_TRUE(level.LoadAndStart(1));
    game::ResourcesAmount one;
    one[ResourceType::Res_inv_it29] = 1;
    game::Player::I().AddResources(one, engine::Vector3{});
    ASSERT_EQ(ActiveCells(), 1);
    EXPECT_FALSE(Cells().CellCount(0)->gameObject()->activeSelf());
    game::Player::I().AddResources(one, engine::Vector3{});
    ASSERT_TRUE(Cells().CellCount(0)->gameObject()->activeSelf());
    EXPECT_EQ(Cells().CellCount(0)->text(), "2");
}

TEST_F(InventoryPlayTest, ARecipeWhoseItemsAreHeldIsMade) {
    ASSERT_TRUE(level.LoadAndStart(1));
    PickUp(kFirstItem);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it29), 1);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it71), 0) << "one ingredient is not enough";

    // PickUp would wait past the start of the mixing animation, so the test taps and stops at the
    // frame where the product enters the stock.
    ASSERT_TRUE(level.Tap(kSecondItem));
    // The stock changes first and the animation only follows it: both ingredients are already gone
    // while their icons still fly.
    ASSERT_TRUE(level.StepUntil([&] { return Stock(ResourceType::Res_inv_it71) == 1; }, 30.0));
    EXPECT_EQ(Stock(ResourceType::Res_inv_it29), 0);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it30), 0);
    EXPECT_EQ(Manager().inventoryItemsOrder, std::vector<int>{70}) << "the used kinds leave";

    // The two ingredients fly together over the product's cell, which shows again at the end.
    CellsPanel& cells = Cells();
    // The product is the only kind left, so its cell is the first one.
    ASSERT_EQ(cells.indexNewResourceMix, 0);
    EXPECT_EQ(cells.CellIcon(0)->spriteName(), "ico_res_Res_inv_it71");
    // Only the icon's sprite is disabled here; its game object is a separate switch, which the
    // last check of the test covers.
    EXPECT_FALSE(cells.CellIcon(0)->enabled()) << "hidden while the ingredients fly";
    EXPECT_EQ(cells.res1MixCellSprite->spriteName(), "ico_res_Res_inv_it29");
    EXPECT_EQ(cells.res2MixCellSprite->spriteName(), "ico_res_Res_inv_it30");
    // The waits follow the stages in order: the flight stops with a sparkle, the merged icon
    // appears, then the cell's own icon returns and the merged one is switched off.
    ASSERT_TRUE(level.StepUntil([&] { return cells.stopMix; }, 5.0)) << "the flight ends";
    EXPECT_TRUE(cells.particleEffect->activeSelf()) << "a sparkle where they meet";
    ASSERT_TRUE(level.StepUntil([&] { return cells.animationMixResource1->activeSelf(); }, 3.0));
    // The sprite that carried the first ingredient is reused to show the product.
    EXPECT_EQ(cells.res1MixCellSprite->spriteName(), "ico_res_Res_inv_it71");
    ASSERT_TRUE(level.StepUntil([&] { return cells.CellIcon(0)->enabled(); }, 3.0));
    EXPECT_FALSE(cells.animationMixResource1->activeSelf());
    EXPECT_TRUE(cells.CellIcon(0)->gameObject()->activeSelf());
}

TEST_F(InventoryPlayTest, RecipesAreOffWhenTheSceneSaysSo) {
    ASSERT_TRUE(level.LoadAndStart(1));
    // The flag works the other way round from how it reads: true turns recipes off. It is set
    // before the pick-ups because recipes are checked as an item arrives.
    Manager().IsRecipe = true;
    PickUp(kFirstItem);
    PickUp(kSecondItem);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it30), 1);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it71), 0);
    EXPECT_EQ(ActiveCells(), 2);
}

TEST_F(InventoryPlayTest, MoreKindsThanCellsAreShownClampedAndStillCrafted) {
    ASSERT_TRUE(level.LoadAndStart(1));
    // Thirty kinds, items 1 to 30: the recipe's two ingredients are the last in the order.
    game::ResourcesAmount many;
    // Slot k holds item k + 1, so items 29 and 30 sit at positions 28 and 29 of the order.
    for (int k = 0; k < 30; ++k) many[game::kFirstInventorySlot + k] = 1;
    // Adding resources directly does not craft, even with both ingredients held, so all thirty
    // kinds stay until the pick-up below.
    game::Player::I().AddResources(many, engine::Vector3{});
    ASSERT_EQ(Manager().inventoryItemsOrder.size(), 30u);
    EXPECT_EQ(ActiveCells(), game::kPanelCells) << "as many kinds as there are cells show";
    // Cell 23 shows item 24, as the order starts with item 1. Item 29 has no cell, and FindCell
    // answers -1 for a look it does not find.
    EXPECT_EQ(Cells().CellIcon(23)->spriteName(), "ico_res_Res_inv_it24");
    EXPECT_EQ(Cells().FindCell("ico_res_Res_inv_it29", false), -1);

    // A pick-up checks the recipes whatever the panel shows: 29 and 30 make 71, which with the
    // matches makes 72 in the same check.
    PickUp(kFirstItem);
    // Item 29 had one unit, gains one and spends one, leaving 1. Item 30 and the matches spend
    // their only unit, and 71 is made and used again for 72. That leaves 29 kinds, still more than
    // the cells.
    EXPECT_EQ(Stock(ResourceType::Res_inv_it29), 1);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it30), 0);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it4_matches), 0);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it71), 0);
    EXPECT_EQ(Stock(ResourceType::Res_inv_it72), 1);
    EXPECT_EQ(ActiveCells(), game::kPanelCells);

    // The saved order keeps one slot per cell.
    Manager().SaveOrder();
    const auto& saved = game::Player::I().inventoryitemOrder();
    // Runs over the saved slots, not the order, since the order is longer than what is saved.
    for (std::size_t p = 0; p < saved.size(); ++p) {
        EXPECT_EQ(saved[p], Manager().inventoryItemsOrder[p]) << p;
    }
}

TEST_F(InventoryPlayTest, TheLastItemUsedUpPutsThePanelAwayAndTheNextTakesTheFirstCell) {
    ASSERT_TRUE(level.LoadAndStart(1));
    game::ResourcesAmount items;
    items[ResourceType::Res_inv_it5] = 1;
    items[ResourceType::Res_inv_it6] = 1;
    game::Player& player = game::Player::I();
    player.AddResources(items, engine::Vector3{});
    ASSERT_EQ(Manager().inventoryItemsOrder, (std::vector<int>{4, 5}));
    game::ResourcesAmount first;
    first[ResourceType::Res_inv_it5] = 1;
    // Using up item 5 takes index 4 out of the order, leaving {5}; adding it again appends it,
    // giving {5, 4}. A kind does not get its old place back.
    player.DecreaseResources(first, engine::Vector3{});
    player.AddResources(first, engine::Vector3{});
    EXPECT_EQ(Manager().inventoryItemsOrder, (std::vector<int>{5, 4})) << "back at the end";

    // Both kinds run out in one call, so the panel must go from two cells to put away in a single
    // update.
    player.DecreaseResources(items, engine::Vector3{});
    EXPECT_TRUE(Cells().IsPutAway());
    EXPECT_TRUE(Manager().inventoryItemsOrder.empty());
    player.AddResources(first, engine::Vector3{});
    EXPECT_EQ(Cells().CellIcon(0)->spriteName(), "ico_res_Res_inv_it5");
}

// ---- hints ----

class HintPlayTest : public InventoryPlayTest {
protected:
    // Null when the object is gone or carries no hint component.
    HighlightingObject* Hint(int id) const {
        game::BaseObject* obj = level.Object(id);
        return obj ? obj->GetComponent<HighlightingObject>() : nullptr;
    }
    // Plays the seconds and gives the times at which the object's flashes began.
    std::vector<double> FlashStarts(int id, double seconds) {
        // Times count from this call, not from the start of the level. An object without a hint
        // gives an empty list, just like one that never flashed.
        std::vector<double> starts;
        HighlightingObject* hint = Hint(id);
        bool was = false;
        const int frames = static_cast<int>(seconds / autoplay::LevelSession::kFrameTime);
        // Frames count from 1 because the flag is read after the step, when f frame times have
        // passed.
        for (int f = 1; f <= frames; ++f) {
            level.Step();
            const bool now = hint && hint->highlightingNow;
            // Only the change from off to on is recorded, so the three fades within one flash give
            // a single entry.
            if (now && !was) starts.push_back(f * autoplay::LevelSession::kFrameTime);
            was = now;
        }
        return starts;
    }
};

TEST_F(HintPlayTest, ADoableActionsObjectFlashesEvery15Seconds) {
    ASSERT_TRUE(level.LoadAndStart(1));
    HighlightingObject* pile = Hint(kWood);
    ASSERT_NE(pile, nullptr);
    ASSERT_NE(pile->highlightSprite, nullptr) << "the pile's look has a glow";
    EXPECT_EQ(pile->highlightSprite->color().a, 0.0f);

    // 46 seconds cover the beats at 15, 30 and 45 and end well before the one at 60.
    const std::vector<double> starts = FlashStarts(kWood, 46.0);
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        EXPECT_NEAR(starts[k], 15.0 * static_cast<double>(k + 1), 0.1) << k;
    }
    // The house offers nothing it can pay for: it never glows.
    EXPECT_TRUE(level.Panels().shownPanels.empty()) << "a hint is no refusal";
    EXPECT_TRUE(level.Audio().playedSounds.empty()) << "a hint is silent";
}

TEST_F(HintPlayTest, AFlashFadesTheGlowInAndOutThreeTimes) {
    ASSERT_TRUE(level.LoadAndStart(1));
    ASSERT_TRUE(level.StepUntil([&] { return Hint(kWood)->highlightingNow; }, 16.0));
    toolkit::Sprite* glow = Hint(kWood)->highlightSprite.Get();
    int peaks = 0;
    float last = 0.0f;
    bool rising = true;
    while (Hint(kWood)->highlightingNow) {
        level.Step();
        const float a = glow->color().a;
        // A peak is counted on the first frame where the alpha drops after rising, so last still
        // holds the top value. With 0.90, 0.98, 0.93 the count goes up at 0.93 and 0.98 is
        // checked.
        if (rising && a < last) {
            ++peaks;
            // Frames sample the fade, so the top may fall between two of them; hence a little less
            // than 1.
            EXPECT_GT(last, 0.95f);
        }
        // An equal value counts as rising, so a flat stretch at the top neither ends the rise nor
        // adds a peak.
        rising = a >= last;
        last = a;
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_EQ(glow->color().a, 0.0f);
}

TEST_F(HintPlayTest, AnObjectWithoutItsCostDoesNotGlowUntilTheCostIsThere) {
    ASSERT_TRUE(level.LoadAndStart(1));
    // 16 seconds reach past the beat at 15, so the empty list means the house was passed over, not
    // that its turn had yet to come.
    EXPECT_TRUE(FlashStarts(kHouse, 16.0).empty());
    EXPECT_FALSE(Hint(kHouse)->ShouldBeHighlighted());
}

TEST_F(HintPlayTest, APausedLevelShowsNoHint) {
    ASSERT_TRUE(level.LoadAndStart(1));
    // Uses up 10 of the 15 seconds before the pause.
    level.StepSeconds(10.0);
    game::GameGUIManager::I()->OpenPausePanel();
    level.Step(2);
    ASSERT_EQ(game::AppTimer::I()->gameTimeScale(), 0.0f);
    // 40 seconds would hold two beats if the hint clock ran on during the pause.
    EXPECT_TRUE(FlashStarts(kWood, 40.0).empty());

    // Play goes on where the beat stood.
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    // With 10 seconds already played, the flash is due after 5 more. Had the pause reset the beat,
    // nothing would show within these 6 seconds.
    const std::vector<double> starts = FlashStarts(kWood, 6.0);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 5.0, 0.2);
}

}  // namespace
