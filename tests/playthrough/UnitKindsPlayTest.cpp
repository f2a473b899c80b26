// Fixture levels of the unit kinds played through the tap road: a wizard's casts, firemen at the
// well, at a fern gate and at a gremlin, a humorist in a mill, a healer in a sick house, walkers
// through a portal pair and on a cableway, and the route preview of an object out of reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Collider2D.h"
#include "game/objects/Cableway.h"
#include "game/objects/Obstacle.h"
#include "game/objects/Portal.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/WaterColumn.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Fireman.h"
#include "game/units/Gremlin.h"
#include "game/units/Healer.h"
#include "game/units/Humorist.h"
#include "game/units/PathesHighlighter.h"
#include "game/units/Wizard.h"
#include "support/LevelHarness.h"
#include "toolkit/TouchItem.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using game::ActionPanelsManager;
using game::ActionType;
using game::ObjectType;
using game::ResourceType;
using testsupport::LevelHarness;

// An upper bound in level time: a wait ends as soon as its condition holds, so only a job that
// fails runs it out.
constexpr double kJobSeconds = 60.0;

// The levels of the unit kinds, with an action table that prices their jobs.
std::filesystem::path KindsLevels() {
    return testsupport::FixtureLevels() / "kinds";
}

// The enemy of these levels: without an enemy path it stands on its point until a fireman honks
// it away; a tap on it selects it like any map object.
class FixtureGremlin : public game::Gremlin {
public:
    int sentHome = 0;
    // Counts the call and then lets the base class send the gremlin off; the test wants exactly
    // one call and the gremlin gone at the end.
    void RunToSpawnPoint() override {
        ++sentHome;
        game::Gremlin::RunToSpawnPoint();
    }
};

class UnitKindsPlayTest : public ::testing::Test {
protected:
    // The condition is tried again as the level runs, so for an object the job removes it must
    // look up the id afresh, as Object(2) == nullptr does, and not use a pointer kept from before.
    // A miss is reported and the test goes on.
    void TapAndWait(int id, const std::function<bool()>& wanted) {
        EXPECT_TRUE(level.TapAndWait(id, wanted, kJobSeconds))
            << "the job on object " << id << " did not end as expected";
    }
    int Stock(ResourceType slot) const { return level.Stock()[slot]; }
    // Picks by dynamic_cast, so a class derived from T counts too. Callers that use front() rely
    // on the level holding at least one such unit.
    template <class T>
    std::vector<T*> UnitsOf() const {
        std::vector<T*> out;
        for (game::Unit* u : level.AllUnits()) {
            if (auto* t = dynamic_cast<T*>(u)) out.push_back(t);
        }
        return out;
    }
    // The second of play gives the finish time to follow the last job; a count of exactly 1 also
    // shows that it did not come twice.
    void ExpectWon() {
        level.StepSeconds(1.0);
        EXPECT_TRUE(level.Tasks().IsCompleted());
        EXPECT_EQ(game::GameGUIManager::I()->finishCount, 1);
    }

    LevelHarness level{KindsLevels()};
};

TEST_F(UnitKindsPlayTest, AWizardDefeatsATrollAndASleeper) {
    ASSERT_TRUE(level.LoadAndStart(41));
    const int gems = Stock(ResourceType::Res_Gem);
    TapAndWait(2, [&] { return level.Object(2) == nullptr; });
    EXPECT_EQ(UnitsOf<game::Wizard>().size(), 1u);
    TapAndWait(3, [&] { return level.Object(3) == nullptr; });
    EXPECT_LT(Stock(ResourceType::Res_Gem), gems) << "the casts were paid";
    ExpectWon();
}

TEST_F(UnitKindsPlayTest, AFiremanOpensAFernGateAndAWorkerRestoresAWell) {
    ASSERT_TRUE(level.LoadAndStart(42));
    auto* fern = dynamic_cast<game::Obstacle*>(level.Object(2));
    ASSERT_NE(fern, nullptr);
    TapAndWait(2, [&] { return fern->IsOpened(); });
    TapAndWait(3, [&] { return Stock(ResourceType::Res_Wood) >= 85; });
    auto* broken = dynamic_cast<game::WaterColumn*>(level.Object(5));
    ASSERT_NE(broken, nullptr);
    ASSERT_TRUE(broken->isDestroyed);
    TapAndWait(5, [&] { return !broken->isDestroyed; });
    EXPECT_EQ(broken->spriteName, "water_column_0");
    ExpectWon();
}

TEST_F(UnitKindsPlayTest, TwoFiremenFetchWaterOneQueuingBehindTheOther) {
    ASSERT_TRUE(level.LoadAndStart(42));
    auto* well = dynamic_cast<game::WaterColumn*>(level.Object(6));
    ASSERT_NE(well, nullptr);
    // Both jobs go straight into the queue with no frame between them, so that the two firemen
    // want the one well at the same time.
    level.Queue().AddAction(ActionType::Act_Obj_Build, level.Object(7));
    level.Queue().AddAction(ActionType::Act_Obj_Build, level.Object(8));
    const auto firemen = UnitsOf<game::Fireman>();
    ASSERT_EQ(firemen.size(), 2u);
    bool queued = false;
    ASSERT_TRUE(level.StepUntil(
        [&] {
            // This can be seen only while both are queued at the well, so the flag keeps its first
            // true: by the time the level is idle the queue is empty again. The head of the queue
            // has the water point; the next has workPoints[2] and no water yet.
            if (well->queue.size() == 2) {
                game::Fireman* first = well->queue[0].Get();
                game::Fireman* second = well->queue[1].Get();
                queued = queued || (first->waterColumnWorkPoint == well->waterPoint() &&
                                    second->waterColumnWorkPoint == well->workPoints[2] &&
                                    !second->haveWater);
            }
            return level.Idle();
        },
        kJobSeconds));
    EXPECT_TRUE(queued) << "the second waited at a queue place while the first filled";
    EXPECT_TRUE(well->queue.empty());
    // The level starts with 100 wood, and 100 - 20 - 20 = 60.
    EXPECT_EQ(Stock(ResourceType::Res_Wood), 60) << "each barn took its 20 wood";
}

TEST_F(UnitKindsPlayTest, WithoutAWellThatGivesWaterAFiremansJobIsGivenUpAndRefunded) {
    ASSERT_TRUE(level.LoadAndStart(42));
    // The well stays on the map but gives no water; the level's other well, object 5, is still
    // destroyed, so neither can serve the fireman.
    dynamic_cast<game::WaterColumn*>(level.Object(6))->isMechanismEmpty = true;
    // A copy, taken before the job is queued, because the 20 wood leaves the stock at that moment
    // and not when the fireman arrives.
    const game::ResourcesAmount before = level.Stock();
    level.Queue().AddAction(ActionType::Act_Obj_Build, level.Object(7));
    EXPECT_EQ(Stock(ResourceType::Res_Wood), before.wood() - 20);
    ASSERT_TRUE(level.StepUntil([&] { return level.Idle(); }, 5.0)) << "the job stays open";
    ASSERT_FALSE(level.Panels().shownPanels.empty());
    EXPECT_EQ(level.Panels().shownPanels.back().kind, ActionPanelsManager::PanelKind::NoWell);
    EXPECT_EQ(level.Stock(), before) << "the cost is back";
    const auto firemen = UnitsOf<game::Fireman>();
    EXPECT_TRUE(level.StepUntil(
        [&] {
            return std::all_of(firemen.begin(), firemen.end(),
                               [](game::Fireman* f) { return f->isAtHome && f->IsFree(); });
        },
        10.0));
    EXPECT_EQ(level.MapObject(7)->currentAction_passive, ActionType::Act_None);
}

TEST_F(UnitKindsPlayTest, AFiremanDrivesOffAGremlin) {
    ASSERT_TRUE(level.LoadAndStart(42));
    // Built by hand and added to the running level: the collider and the touch item give the tap
    // something to hit, and id 99 with the entry in objectsList lets the level find it.
    engine::GameObject* go = engine::GameObject::Create("gremlin");
    go->transform()->SetPosition({200.0f, 0.0f, 200.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({60.0f, 60.0f});
    auto* item = go->AddComponent<toolkit::TouchItem>();
    auto* gremlin = go->AddComponent<FixtureGremlin>();
    gremlin->uiItem = item;
    gremlin->Init(ObjectType::kObject_Enemy_Gremlin);
    gremlin->SetObjectID(99);
    gremlin->SetObjectPathPoint(game::PathGraph::I()->GetPathPointById(2));
    game::ObjectsManager::I()->objectsList.emplace_back(gremlin);
    level.Step();
    ASSERT_TRUE(level.Tap(99));
    ASSERT_TRUE(level.StepUntil([&] { return gremlin->isWaitingForFireman; }, 1.0))
        << "the fireman is sent and the gremlin waits";
    EXPECT_TRUE(level.StepUntil([&] { return gremlin->sentHome == 1 && level.Idle(); }, 20.0));
    EXPECT_FALSE(go->activeSelf()) << "it left the level";
}

TEST_F(UnitKindsPlayTest, AHumoristHalvesTheMillsCycleForItsStay) {
    ASSERT_TRUE(level.LoadAndStart(43));
    auto* mill = dynamic_cast<game::ProductionBuilding*>(level.Object(2));
    ASSERT_NE(mill, nullptr);
    // The test's own clock: the wait below adds one frame each time it tries its condition, and
    // both the event and the arrival are read from it. A time of -1 stands for not yet, which also
    // keeps a second product from overwriting the first one's time.
    double t = 0.0;
    double made = -1.0;
    mill->productCreated_event.Add([&] {
        if (made < 0.0) made = t;
    });
    ASSERT_TRUE(level.Tap(2));
    game::Humorist* humorist = UnitsOf<game::Humorist>().front();
    double arrived = -1.0;
    level.StepUntil(
        [&] {
            if (arrived < 0.0 && mill->CurrentHumorist() == humorist) arrived = t;
            t += LevelHarness::kFrameTime;
            return made >= 0.0;
        },
        20.0);
    ASSERT_GE(arrived, 0.0);
    // With an arrival at 3 s, 12 s of the cycle are left; they run in 6 s, and the flight makes it
    // 3 + 6 + 0.5 = 9.5 s.
    ASSERT_GE(made, 0.0);
    // A 15 s cycle: what was left of it when the humorist came in ran at double pace; the
    // product then flies for half a second before it lands.
    EXPECT_NEAR(made, arrived + (15.0 - arrived) / 2.0 + 0.5, 0.3);
    EXPECT_EQ(humorist->SpeedUpTime(), 20.0f) << "a level-1 house";
    ASSERT_TRUE(humorist->IsStaying());
    // The stay is timed in two parts. If 6.5 s went by between the arrival and the product, about
    // 13.5 s must be left to make up the 20.
    double stay = 0.0;
    EXPECT_TRUE(level.StepUntil(
        [&] {
            stay += LevelHarness::kFrameTime;
            return !humorist->IsStaying();
        },
        25.0));
    EXPECT_NEAR(stay + (made - arrived), 20.0, 0.3) << "the stay";
    // It idles beside the mill, boosting it still, and the boost goes with it.
    EXPECT_EQ(mill->CurrentHumorist(), humorist);
    EXPECT_TRUE(level.StepUntil([&] { return mill->CurrentHumorist() == nullptr; }, 5.0));
    EXPECT_FLOAT_EQ(mill->HumoristBoostScale(), 1.0f);
}

TEST_F(UnitKindsPlayTest, AHealerCuresADiseasedWorker) {
    ASSERT_TRUE(level.LoadAndStart(44));
    auto* house = dynamic_cast<game::House*>(level.Object(2));
    ASSERT_NE(house, nullptr);
    // Set by hand instead of waiting for an illness to break out; it takes one worker, and makes
    // healing the job that a tap on the house starts.
    house->SetDisease();
    ASSERT_EQ(house->countDiseased, 1);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(house, false),
              ActionType::Act_Obj_HealWorker);
    TapAndWait(2, [&] { return house->countDiseased == 0; });
    game::Healer* healer = UnitsOf<game::Healer>().front();
    EXPECT_TRUE(level.StepUntil([&] { return healer->isAtHome; }, 10.0));
    // The cured worker counts as free again along with the other one before the plain job on
    // object 3 follows.
    EXPECT_EQ(house->freeWorkersCount(), 2);
    TapAndWait(3, [&] { return Stock(ResourceType::Res_Wood) == 5; });
    ExpectWon();
}

TEST_F(UnitKindsPlayTest, WalkersPassAPortalPairAndRideACableway) {
    ASSERT_TRUE(level.LoadAndStart(45));
    auto* gate = dynamic_cast<game::Portal*>(level.Object(3));
    auto* exit = dynamic_cast<game::Portal*>(level.Object(4));
    auto* station = dynamic_cast<game::Cableway*>(level.Object(6));
    ASSERT_TRUE(gate && exit && station);
    TapAndWait(3, [&] { return gate->isActivated && exit->isActivated; });

    // Two workers fetch the food behind the gates; each crosses from one gate to the other.
    const float exitX = exit->transform()->position().x;
    int jumps = 0;
    std::vector<float> lastX;
    const auto workers = level.AllUnits();
    // lastX[i] belongs to workers[i], so the list of units is taken once and not read anew in the
    // loop.
    for (game::Unit* u : workers) lastX.push_back(u->transform()->position().x);
    ASSERT_TRUE(level.Tap(5));
    ASSERT_TRUE(level.StepUntil(
        [&] {
            for (std::size_t i = 0; i < workers.size(); ++i) {
                const float x = workers[i]->transform()->position().x;
                // A leap is a single frame's move of more than 100 toward larger x that ends
                // within 10 of the exit: from 40 to 260 with the exit at 262 counts. A move toward
                // smaller x does not, so the count is of arrivals at the exit gate.
                if (x - lastX[i] > 100.0f && std::fabs(x - exitX) < 10.0f) ++jumps;
                lastX[i] = x;
            }
            return level.Idle() && Stock(ResourceType::Res_Food) == 5;
        },
        kJobSeconds));
    EXPECT_GE(jumps, 2) << "there and back";

    TapAndWait(6, [&] { return station->isRestore; });
    bool rode = false;
    ASSERT_TRUE(level.Tap(8));
    ASSERT_TRUE(level.StepUntil(
        [&] {
            // The waiting list need not be filled when the trip ends, so one sight of it on the
            // way is kept.
            rode = rode || !station->unitsWaiting.empty();
            return level.Idle() && Stock(ResourceType::Res_Gem) == 10;
        },
        kJobSeconds));
    EXPECT_TRUE(rode) << "a worker waited for the cabin";
    ExpectWon();
}

TEST_F(UnitKindsPlayTest, AnObjectOutOfReachShowsItsRoutesInGreenAndTheBlockedOneInRed) {
    ASSERT_TRUE(level.LoadAndStart(46));
    ASSERT_TRUE(level.Tap(2));
    ASSERT_FALSE(level.Panels().shownPanels.empty());
    EXPECT_EQ(level.Panels().shownPanels.back().kind, ActionPanelsManager::PanelKind::NoWay);
    game::PathesHighlighter& preview = *game::PathesHighlighter::I();
    // Read at once, since the preview is gone after the 2.5 s stepped below. The shown dots
    // include the red ones, so the green are the difference: 30 shown with 12 red leave 18.
    const int shown = preview.ShownDots();
    const int red = preview.ShownRedDots();
    EXPECT_GT(red, 0) << "the route past the stone";
    EXPECT_GT(shown - red, 0) << "the open route";
    ASSERT_EQ(preview.curObstacles.size(), 1u);
    level.StepSeconds(2.5);
    EXPECT_EQ(preview.ShownDots(), 0);

    // With the stone gone, the same tap on object 2 that only showed routes before now starts the
    // job.
    TapAndWait(3, [&] { return level.Object(3) == nullptr; });
    // Each of the two carries the pile's 4 food home.
    TapAndWait(2, [&] { return Stock(ResourceType::Res_Food) == 8; });
    ExpectWon();
}

class KindsFixtureAutoplay : public ::testing::TestWithParam<int> {};

TEST_P(KindsFixtureAutoplay, IsWon) {
    // Declared before the session, so the folder is destroyed after it.
    testsupport::TempDir saves;
    autoplay::LevelSession session(KindsLevels(), saves.path());
    const autoplay::LevelResult result = autoplay::AutoPlayer(session).Play(GetParam());
    EXPECT_TRUE(result.won) << result.Line();
}

// Range leaves out its upper end, so this plays levels 41 to 46.
INSTANTIATE_TEST_SUITE_P(Fixtures, KindsFixtureAutoplay, ::testing::Range(41, 47),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
