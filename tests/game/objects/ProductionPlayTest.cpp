// Producing, trading and clearing through the road a player's tap takes: a small level of our own
// with a house, a mill, a stone in the way, a market and a level-3 quarry, played headless with
// the packaged action table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "game/gui/GameGUIManager.h"
#include "game/objects/Hall.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/BoostsManager.h"
#include "game/units/Unit.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"
#include "toolkit/TextMesh.h"

namespace {

using game::ProductionBuilding;
using RT = game::ResourceType;
using BT = game::BoostsManager::BoostType;

// Must agree with the name of the level file that SetUp writes, level_02.txt.
constexpr int kLevel = 2;
// These are the ids in the level text's object list, and each object also stands on the path point
// of the same number. A change in one place has to be made in the other.
enum Id { kHouse = 1, kMill = 2, kStone = 3, kMarket = 4, kQuarry = 5 };

// A star of paths around the house: every object stands at the end of its own arm.
constexpr const char* kLevelText = R"({
 "start_condition": {"food": 20, "wood": 40, "stone": 10, "gem": 0, "house01": 3, "mill01": 2,
                     "quarry01": 3, "resource1_level": 0, "resource2_level": 0,
                     "availableBoosts": [2, 3]},
 "end_condition": {"end_condition_total": 900, "end_condition_amount03": 300,
                   "end_condition_amount02": 600, "end_condition_amount01": 900},
 "level_tasks": [{"task_type": 4, "task_amount": 500}],
 "path_points": [{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 400, "pos_y": 0},
                 {"id": 3, "pos_x": 0, "pos_y": 400}, {"id": 4, "pos_x": -400, "pos_y": 0},
                 {"id": 5, "pos_x": 0, "pos_y": -400}],
 "path_joints": [{"id": 1, "point_id01": 1, "point_id02": 2},
                 {"id": 2, "point_id01": 1, "point_id02": 3},
                 {"id": 3, "point_id01": 1, "point_id02": 4},
                 {"id": 4, "point_id01": 1, "point_id02": 5}],
 "objects": [
  {"id": 1, "type": 4, "pos_x": 0, "pos_y": 0, "object_pointId": 1},
  {"id": 2, "type": 12, "pos_x": 400, "pos_y": 0, "object_pointId": 2},
  {"id": 3, "type": 24, "pos_x": 0, "pos_y": 400, "object_pointId": 3},
  {"id": 4, "type": 2, "pos_x": -400, "pos_y": 0, "object_pointId": 4,
   "additionalInfo_1": 2005, "additionalInfo_2": 3001},
  {"id": 5, "type": 20, "pos_x": 0, "pos_y": -400, "object_pointId": 5}
 ],
 "level_uniqresources": []
})";

// Each test gets a freshly written level in its own temporary directory, so stock and map begin
// the same way every time. The tests tap objects by id, step until the work is over and compare
// the stock before and after.
class ProductionPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path content(GAME_CONTENT_DIR);
        // The directories have to exist first, because copy_file and ofstream do not create
        // missing parents.
        std::filesystem::create_directories(data.path() / "Config");
        std::filesystem::create_directories(data.path() / "Levels");
        std::filesystem::copy_file(content / "Config" / "config.tsv",
                                   data.path() / "Config" / "config.tsv");
        std::filesystem::copy_file(content / "settings.txt", data.path() / "settings.txt");
        std::filesystem::copy(content / "Localization_en", data.path() / "Localization_en");
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the harness reads it.
        std::ofstream(data.path() / "Levels" / "level_02.txt") << kLevelText;
        level = std::make_unique<testsupport::LevelHarness>(data.path());
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the level without checking it again.
        ASSERT_TRUE(level->LoadAndStart(kLevel));
    }

    // Gives null for an id that is no longer on the map and for an object of another kind, such as
    // the stone.
    ProductionBuilding* Building(int id) {
        return dynamic_cast<ProductionBuilding*>(level->Object(id));
    }
    // Steps until every job is done and every unit is home again.
    bool Settle(double seconds = 60.0) {
        // The result is false if the time runs out first, which is why callers wrap the call in an
        // ASSERT before they read the stock.
        return level->StepUntil(
            [this] {
                if (!level->Idle()) return false;
                // An idle level is not enough by itself; one unit that is still occupied keeps the
                // wait going.
                for (game::Unit* unit : level->Units()) {
                    if (!unit->isFree) return false;
                }
                return true;
            },
            seconds);
    }
    // Waits for the building's next pile to land.
    game::BaseObject* NextPile(ProductionBuilding* building) {
        // A pile that is already lying there ends the wait at once. The outcome of the wait is not
        // looked at, so after 40 s without a product the function returns null and the caller has
        // to check for it.
        level->StepUntil([building] { return building->product.Get() != nullptr; }, 40.0);
        return building->product.Get();
    }

    // Declared before the level because members are destroyed in reverse order: the harness goes
    // first, and only then the directory it was loaded from.
    testsupport::TempDir data;
    std::unique_ptr<testsupport::LevelHarness> level;
};

TEST_F(ProductionPlayTest, AWorkerClearsTheStoneAndBringsItsStoneHome) {
    engine::LogCapture log;
    const int food = level->Stock().food();
    const int stone = level->Stock().stone();
    ASSERT_TRUE(level->Tap(kStone));
    // The price is taken at the tap, before a worker has done anything: 20 food becomes 15. The 10
    // stone of the reward are checked only after the units are home.
    EXPECT_EQ(level->Stock().food(), food - 5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(level->Object(kStone), nullptr);
    EXPECT_EQ(level->Stock().stone(), stone + 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(ProductionPlayTest, TheMillsPileIsGatheredByAWorker) {
    ProductionBuilding* mill = Building(kMill);
    ASSERT_NE(mill, nullptr);
    game::BaseObject* pile = NextPile(mill);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(dynamic_cast<game::Obstacle*>(pile)->creator, game::ObjectType::Obj_Mill01);
    const int food = level->Stock().food();
    // The pile is an object with an id of its own, and the tap goes to it and not to the mill.
    ASSERT_TRUE(level->Tap(pile->ObjectID()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(level->Stock().food(), food + 10);  // the mill's product row
    EXPECT_EQ(mill->product.Get(), nullptr);
    // With the pile gone the mill needs no further prompt and is back at work within a second.
    EXPECT_TRUE(level->StepUntil([mill] { return mill->isProductionAnimationPlaying; }, 1.0));
}

TEST_F(ProductionPlayTest, ABrokenMillIsRepairedByAWorkerAndProducesAgain) {
    ProductionBuilding* mill = Building(kMill);
    // The breakdown must fall inside a running cycle, otherwise there would be no last pile to
    // wait for below.
    ASSERT_TRUE(level->StepUntil([mill] { return mill->isProductionAnimationPlaying; }, 1.0));
    mill->SetBroken();
    game::BaseObject* pile = NextPile(mill);  // the running cycle is finished first
    ASSERT_NE(pile, nullptr);
    ASSERT_TRUE(level->StepUntil([mill] { return mill->visualBroken; }, 1.0));
    // The last pile is cleared away first. Left lying, it would itself keep the mill from
    // starting, and the 20 s of stillness would say nothing about the breakdown.
    ASSERT_TRUE(level->Tap(pile->ObjectID()));
    ASSERT_TRUE(Settle());
    level->StepSeconds(20.0);
    EXPECT_FALSE(mill->isProductionAnimationPlaying);

    const int wood = level->Stock().wood();
    // Tapping the broken mill orders its repair, and the 10 wood are paid at once, so 40 becomes
    // 30 before a worker sets out.
    ASSERT_TRUE(level->Tap(kMill));
    EXPECT_EQ(level->Stock().wood(), wood - 10);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(mill->isBroken);
    EXPECT_FALSE(mill->brokenIcon->activeSelf());
    EXPECT_TRUE(level->StepUntil([mill] { return mill->isProductionAnimationPlaying; }, 1.0));
}

TEST_F(ProductionPlayTest, TheMarketTradesFiveStoneForAGem) {
    auto* market = dynamic_cast<game::Hall*>(level->Object(kMarket));
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(level->Tap(kMarket));
    // The level starts with 10 stone, so 5 are left after the tap. The same 5 after the job shows
    // that the price is not taken a second time when the worker arrives.
    EXPECT_EQ(level->Stock().stone(), 5);  // paid when the job is queued
    ASSERT_TRUE(Settle());
    EXPECT_EQ(level->Stock().stone(), 5);
    EXPECT_EQ(level->Stock().gem(), 1);
    EXPECT_NE(level->Object(kMarket), nullptr);  // a hall stays for the next trade
}

TEST_F(ProductionPlayTest, ALevelThreeQuarrySendsItsOwnWorkerForItsPile) {
    ProductionBuilding* quarry = Building(kQuarry);
    ASSERT_NE(quarry, nullptr);
    ASSERT_EQ(quarry->workers.size(), 1u);
    game::Unit* own = quarry->workers[0].Get();
    ASSERT_NE(own, nullptr);
    // The quarry's own worker exists from the start but stays inactive until there is a pile to
    // fetch.
    EXPECT_FALSE(own->gameObject()->activeSelf());
    game::BaseObject* pile = NextPile(quarry);
    ASSERT_NE(pile, nullptr);
    const int stone = level->Stock().stone();
    ASSERT_TRUE(level->Tap(pile->ObjectID()));
    // One step after the tap is enough for the worker to be switched on and given the job.
    level->Step();
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_FALSE(own->isFree);
    ASSERT_TRUE(Settle());
    // Only a rise is asked for, so the test does not depend on how much a level-three pile is
    // worth.
    EXPECT_GT(level->Stock().stone(), stone);
}

TEST_F(ProductionPlayTest, TheMovementBoostSpeedsUnitsUpAndMarksThem) {
    game::BoostsManager* boosts = game::BoostsManager::I();
    level->StepSeconds(31.0);
    std::vector<game::Unit*> units = level->Units();
    ASSERT_TRUE(level->Tap(kStone));  // a unit on its way
    // A few steps let a unit take the job, so that the boost meets one that is already under way.
    level->Step(5);
    game::Unit* walker = nullptr;
    for (game::Unit* unit : level->Units()) {
        if (!unit->isFree) walker = unit;
    }
    ASSERT_NE(walker, nullptr);
    // The plain speed is checked first, so the doubling below is measured from a known start.
    EXPECT_FLOAT_EQ(walker->curRunSpeed(), game::BaseMoveableObject::RunSpeed);
    ASSERT_TRUE(boosts->UseBoost(BT::MovementSpeed));
    // No step lies between the boost and this check: units already on the map must be changed by
    // the start of the boost itself, not on their next order.
    EXPECT_FLOAT_EQ(walker->curRunSpeed(), 2.0f * game::BaseMoveableObject::RunSpeed);
    EXPECT_TRUE(walker->effect_speedBoost->activeSelf());
    // The animator's speed has to agree with what the unit reports for its current state, and that
    // value is then checked to be twice the default, so that the legs keep pace with the run.
    EXPECT_FLOAT_EQ(walker->animator->speed(),
                    walker->GetAnimationSpeed(walker->animator->CurrentStateFullPathHash()));
    EXPECT_FLOAT_EQ(walker->animator->speed(),
                    2.0f * game::BaseMoveableObject::DefaultAnimatorSpeed);

    // Outlasts the boost, after which both the speed and the mark on the unit must be taken back.
    level->StepSeconds(30.5);
    EXPECT_FLOAT_EQ(walker->curRunSpeed(), game::BaseMoveableObject::RunSpeed);
    EXPECT_FALSE(walker->effect_speedBoost->activeSelf());
}

TEST_F(ProductionPlayTest, TheWorkBoostSpeedsUpTheWorkAnimation) {
    game::BoostsManager* boosts = game::BoostsManager::I();
    level->StepSeconds(41.0);
    ASSERT_TRUE(boosts->UseBoost(BT::WorkSpeed));
    ASSERT_TRUE(level->Tap(kStone));
    game::Unit* worker = nullptr;
    ASSERT_TRUE(level->StepUntil(
        [&] {
            for (game::Unit* unit : level->Units()) {
                // A unit without a job may have no work point, so the pointer is tested before it
                // is read. Arrival is required because a unit that is still walking would not be
                // in its work animation.
                if (!unit->isFree && unit->workPoint && unit->workPoint->isWorkerArrived) {
                    worker = unit;
                }
            }
            return worker != nullptr;
        },
        10.0));
    // Gives the animator a step to enter the work state after the arrival, before its hash is
    // read.
    level->Step();
    const int state = worker->animator->CurrentStateFullPathHash();
    // The speed is asked of the unit for that state, so the check covers the rule by which the
    // work boost picks the states it speeds up.
    EXPECT_FLOAT_EQ(worker->GetAnimationSpeed(state),
                    2.0f * game::BaseMoveableObject::DefaultAnimatorSpeed);
}

}  // namespace

namespace {

TEST_F(ProductionPlayTest, ALongPressOnTheMarketShowsItsTradePanel) {
    auto* market = dynamic_cast<game::Hall*>(level->Object(kMarket));
    ASSERT_NE(market, nullptr);
    // The press is handed straight to the market, without a touch on the screen. Held for 0.8 s it
    // counts as a long press and opens the panel.
    market->OnDown();
    level->StepSeconds(0.8);
    EXPECT_TRUE(market->tradePanel->activeSelf());
    // The label shows the amount to be paid, the same 5 stone that the trade takes from the stock.
    EXPECT_EQ(market->lbl_from->text(), "5");
    market->OnUp();
    level->StepSeconds(0.4);
    EXPECT_FALSE(market->tradePanel->activeSelf());
}

TEST_F(ProductionPlayTest, TheTradePanelKeepsBelowTheScreensTopBarsWhereverTheMapIsScrolled) {
    auto* market = dynamic_cast<game::Hall*>(level->Object(kMarket));
    ASSERT_NE(market, nullptr);
    engine::Transform* panel = market->tradePanel->transform();
    // Kept so that each case can start from the untouched position, as opening the panel may move
    // it.
    const engine::Vector3 rest = panel->localPosition();  // 160 above the market, at y 0
    engine::Camera* map = engine::Camera::main();
    // The level's view fits the map between the bars; here it stands at the screen's own scale.
    map->SetOrthographicSize(384.0f);
    // The bars' lower edge is 72 below the top of the screen, which is 384 above the map
    // camera's centre.
    struct Case {
        const char* what;
        float cameraY;
        float panelY;
    };
    // The panel's centre may rise to 150 below the bars' edge, which lies 384 - 72 = 312 above the
    // camera's centre. With the camera at 0 the limit is 162 and at 100 it is 262, so the panel
    // keeps its 160. At -100 the limit is 312 - 100 - 150 = 62, and the panel comes down to it.
    const Case cases[] = {
        {"the panel just under the bars", 0.0f, 160.0f},
        {"the map scrolled so the panel sits low on the screen", 100.0f, 160.0f},
        {"the map scrolled so the panel would rise into the bars", -100.0f,
         312.0f - 100.0f - 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetLocalPosition(rest);
        const engine::Vector3 camera = map->transform()->position();
        // The camera is put at the market's own x of -400, so the market is in view in each case
        // and only the height differs. The camera's depth is kept as it was.
        map->transform()->SetPosition({-400.0f, c.cameraY, camera.z});
        // Worked out after the camera has moved, since the market then lies at another point of
        // the screen and the touch has to hit it.
        const engine::Vector2 at = map->WorldToScreenPoint(market->transform()->position()).xy();
        level->Engine().backend.TouchDown(at);
        level->StepSeconds(0.8);
        ASSERT_TRUE(market->tradePanel->activeSelf());
        EXPECT_EQ(market->TopPanelLine.Get(), game::GameGUIManager::I()->topPanelLine.Get());
        EXPECT_NEAR(panel->position().y, c.panelY, 0.01f);
        // Only the height gives way to the bars; the panel's depth relative to the market has to
        // stay, or its place in the drawing order could change.
        EXPECT_NEAR(panel->position().z, market->transform()->position().z + rest.z, 0.01f);
        level->Engine().backend.TouchUp(at);
        level->StepSeconds(0.4);
        // The panel must be closed before the next case puts it back and moves the camera, so a
        // panel that is still open ends the test here.
        ASSERT_FALSE(market->tradePanel->activeSelf());
    }
}

}  // namespace
