// Walkers on the level graph: arriving, passing points, overshooting within a frame, speed,
// facing, the game clock's pause, and the portal, cableway and fern-gate hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/objects/Cableway.h"
#include "game/objects/Obstacle.h"
#include "game/objects/Portal.h"
#include "game/units/BaseMoveableObject.h"
#include "game/units/PathGraph.h"

namespace game {
namespace {

using OT = ObjectType;
using engine::Vector3;

constexpr float kLayer = BaseMoveableObject::WorkersLayer.z;

// Records the points it is given, in order.
class Walker : public BaseMoveableObject {
public:
    std::vector<int> pointsTaken;
    float speed = -1.0f;  // below 0: the base's
    bool fireman = false;
    void OnPathPointChanged() override {
        if (ObjectPathPoint()) pointsTaken.push_back(ObjectPathPoint()->PointID());
    }
    float curRunSpeed() const override {
        return speed < 0.0f ? BaseMoveableObject::curRunSpeed() : speed;
    }
    bool OpensFernGates() const override { return fireman; }
};

// A portal that carries a walker to its own spot, as the real gate does.
class TestPortal : public Portal {
public:
    int carried = 0;
    void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) override {
        if (!isActivated) return;
        ++carried;
        const Vector3 spot = transform()->position();
        const Vector3 at = obj->transform()->position();
        obj->SetPosition({spot.x, spot.y, at.z});
    }
};

// A station whose cabin the test drives: boarding pauses and hides the walker.
class TestStation : public Cableway {
public:
    engine::Ref<BaseMoveableObject> waiting;
    void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) override {
        obj->isRunPaused = true;
        obj->SetVisibleCharacterModel(false);
        waiting = obj;
    }
    // The cabin arrives here with the walker.
    void SetDown() {
        BaseMoveableObject* obj = waiting.Get();
        const Vector3 spot = transform()->position();
        obj->SetPosition({spot.x, spot.y, obj->transform()->position().z});
        obj->ContinueRunAnimation();
        obj->isRunPaused = false;
        obj->SetVisibleCharacterModel(true);
    }
};

class TestFern : public Obstacle {
public:
    int openings = 0;
    void FernOpened() override {
        ++openings;
        Obstacle::FernOpened();
    }
};

class WalkerTest : public ::testing::Test {
protected:
    engine::HeadlessEngine eng{0.1};  // a unit covers 50 level units a frame

    void Load(std::vector<LDPathPoint> points, std::vector<LDPathJoint> joints) {
        PathGraph::I()->LoadData(points, joints);
    }
    PathPointPtr P(int id) const { return PathGraph::I()->GetPathPointById(id); }

    template <class W = Walker>
    W* MakeWalker(int atPoint) {
        engine::GameObject* go = engine::GameObject::Create("walker");
        engine::GameObject* model = engine::GameObject::Create("model");
        model->transform()->SetParent(go->transform(), false);
        engine::GameObject* shadow = engine::GameObject::Create("shadow");
        shadow->transform()->SetParent(go->transform(), false);
        W* w = go->AddComponent<W>();
        w->modelTransfrom = model->transform();
        w->modelShadow = shadow;
        w->animator = model->AddComponent<FigureAnimator>();
        w->SetObjectPathPoint(P(atPoint));
        w->SetPosition(P(atPoint)->PointPosition() + BaseMoveableObject::WorkersLayer);
        return w;
    }
    template <class T>
    T* Place(OT type, int atPoint) {
        T* obj = engine::GameObject::Create(std::string(EnumName(type)))->AddComponent<T>();
        obj->objectType = type;
        obj->SetObjectPathPoint(P(atPoint));
        obj->transform()->SetPosition(P(atPoint)->PointPosition());
        return obj;
    }
    // Walks the walker to the point by its own route; counts arrivals.
    bool Send(Walker* w, int toPoint, int* arrivals) {
        return w->StartRunToObject([arrivals] { ++*arrivals; }, w->GetPathToPoint(P(toPoint)),
                                   nullptr);
    }
    static Vector3 At(const BaseMoveableObject* w) { return w->transform()->position(); }
    // Frames until the walker has arrived (at most limit).
    int FramesToArrive(const int& arrivals, int limit = 400) {
        int frames = 0;
        while (arrivals == 0 && frames < limit) {
            eng.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(WalkerTest, AWalkerPassesEveryPointAndArrivesOnTheWalkingLayerOfTheLast) {
    Load({{1, 0, 0}, {2, 500, 0}, {3, 500, 500}}, {{1, 1, 2}, {2, 2, 3}});
    Walker* w = MakeWalker(1);
    w->pointsTaken.clear();
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 3, &arrivals));
    EXPECT_TRUE(w->IsWalking());
    EXPECT_EQ(w->animator->CurrentState(), "Run");
    EXPECT_FLOAT_EQ(w->animator->speed(), BaseMoveableObject::DefaultAnimatorSpeed);

    // Standing exactly on point 2 after 10 frames is not past it: the 11th takes the walker to
    // (550, 0), from where it cuts across toward point 3, passes it in frame 22 and is put on
    // the end in frame 23.
    EXPECT_EQ(FramesToArrive(arrivals), 23);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(At(w), (Vector3{500, 500, kLayer}));
    EXPECT_EQ(w->pointsTaken, (std::vector<int>{2, 3}));
    EXPECT_EQ(w->ObjectPathPoint(), P(3));
    EXPECT_FALSE(w->IsWalking());
    eng.Step(5);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WalkerTest, APointPassedWithinAFrameIsNotPulledBackTo) {
    Load({{1, 0, 0}, {2, 100, 0}, {3, 100, 100}}, {{1, 1, 2}, {2, 2, 3}});
    eng.backend.SetFrameTime(0.3);  // 150 units a frame
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 3, &arrivals));
    eng.Step();
    EXPECT_EQ(At(w), (Vector3{150, 0, kLayer}));  // past point 2 on x
    eng.Step();
    // The next segment starts where the walker stands: toward (100, 100) from (150, 0).
    const float len = std::sqrt(50.0f * 50.0f + 100.0f * 100.0f);
    EXPECT_NEAR(At(w).x, 150.0f - 150.0f * 50.0f / len, 1e-3f);
    EXPECT_NEAR(At(w).y, 150.0f * 100.0f / len, 1e-3f);
    eng.Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(At(w), (Vector3{100, 100, kLayer}));
}

TEST_F(WalkerTest, PassingIsJudgedOnXThenOnYThenForAHeadingOfZeroLength) {
    Load({{1, 0, 0}, {2, 0, 120}, {3, 300, 200}}, {{1, 1, 2}, {2, 2, 3}});
    Walker* w = MakeWalker(1);
    w->pointsTaken.clear();
    // The walker's own point first: a heading of zero length passes it at once.
    PathInfo route;
    route.Add(std::make_shared<PathPoint>(-1, Vector3{0, 0, 0}));
    for (int id : {1, 2, 3}) route.Add(P(id));
    int arrivals = 0;
    ASSERT_TRUE(w->StartRunToObject([&arrivals] { ++arrivals; }, route, nullptr));
    eng.Step();
    EXPECT_EQ(At(w), (Vector3{0, 0, kLayer}));
    // Straight up, heading x 0: the y test passes point 2 once the walker is beyond it. A
    // point becomes the walker's when the segment toward it starts.
    eng.Step(3);
    EXPECT_EQ(At(w), (Vector3{0, 150, kLayer}));
    EXPECT_EQ(w->pointsTaken, (std::vector<int>{2}));
    eng.Step();
    EXPECT_EQ(w->pointsTaken, (std::vector<int>{2, 3}));

    // Set aside mid-segment (as a cableway sets a figure down), the walker keeps its heading;
    // past point 3 on x while still short of it on y, the point counts as passed.
    w->SetPosition({290, 160, kLayer});
    eng.Step();
    EXPECT_GT(At(w).x, 300.0f);
    EXPECT_LT(At(w).y, 200.0f);
    EXPECT_EQ(arrivals, 0);
    eng.Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(At(w), (Vector3{300, 200, kLayer}));
}

TEST_F(WalkerTest, SpeedFollowsTheGameClockAndTheWalkersKind) {
    Load({{1, 0, 0}, {2, 10000, 0}}, {{1, 1, 2}});
    struct Case {
        const char* name;
        OT type;
        float ownSpeed, timeScale, perFrame;
    };
    const Case cases[] = {
        {"plain walker", OT::Obj_None, -1.0f, 1.0f, 50.0f},
        {"double game speed", OT::Obj_None, -1.0f, 2.0f, 100.0f},
        {"half game speed", OT::Obj_None, -1.0f, 0.5f, 25.0f},
        {"gremlin", OT::kObject_Enemy_Gremlin, -1.0f, 1.0f, 25.0f},
        {"bear cub", OT::kObject_Enemy_Bearsmall, -1.0f, 1.0f, 25.0f},
        {"mimic chest", OT::kObject_Enemy_Chest, -1.0f, 1.0f, 25.0f},
        {"boosted unit", OT::Obj_None, 1100.0f, 1.0f, 110.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppTimer::I()->SetGameTimeScale(c.timeScale);
        Walker* w = MakeWalker(1);
        w->objectType = c.type;
        w->speed = c.ownSpeed;
        int arrivals = 0;
        ASSERT_TRUE(Send(w, 2, &arrivals));
        eng.Step(4);
        EXPECT_NEAR(At(w).x, 4 * c.perFrame, 1e-3f);
        engine::DestroyImmediate(w->gameObject());
    }
}

TEST_F(WalkerTest, AtTimeScaleZeroWalkersStandAndIdleAndThenGoOnFromWhereTheyStood) {
    Load({{1, 0, 0}, {2, 1000, 0}}, {{1, 1, 2}});
    Walker* w = MakeWalker(1);
    eng.Step();  // its start hook runs
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 2, &arrivals));
    eng.Step(4);
    EXPECT_EQ(At(w).x, 200.0f);
    const float runTime = w->animator->CurrentTime();
    EXPECT_GT(runTime, 0.0f);

    AppTimer::I()->SetGameTimeScale(0.0f);
    EXPECT_EQ(w->animator->CurrentState(), "idle");
    eng.Step(10);
    EXPECT_EQ(At(w).x, 200.0f);
    EXPECT_EQ(arrivals, 0);
    // Asked to play while frozen, the figure keeps idling and plays that once it runs again.
    w->PlayAnimation(ActionType::Act_None, "");
    EXPECT_EQ(w->animator->CurrentState(), "idle");

    AppTimer::I()->SetGameTimeScale(1.0f);
    EXPECT_EQ(w->animator->CurrentState(), "Run");
    eng.Step();
    EXPECT_EQ(At(w).x, 250.0f);
    // 750 more units; standing exactly on the end position arrives.
    EXPECT_EQ(FramesToArrive(arrivals), 15);

    // Resuming replays the frozen state from the time it had reached.
    w->animator->Play("work_hammer", 0.0f);
    eng.Step(3);
    const float reached = w->animator->CurrentTime();
    AppTimer::I()->SetGameTimeScale(0.0f);
    eng.Step(5);
    AppTimer::I()->SetGameTimeScale(1.0f);
    EXPECT_EQ(w->animator->CurrentState(), "work_hammer");
    EXPECT_FLOAT_EQ(w->animator->CurrentTime(), reached);
}

TEST_F(WalkerTest, TheModelFacesTheWayItGoesAndLooksAtItsGoal) {
    Load({{1, 0, 0}, {2, 0, 100}, {3, 100, 0}, {4, -100, 0}, {5, 0, -100}},
         {{1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 5}});
    struct Case {
        int to;
        float yaw;  // about the vertical axis, kept in [0, 360)
    };
    for (const Case& c : {Case{2, 0.0f}, Case{3, 90.0f}, Case{4, 270.0f}, Case{5, 180.0f}}) {
        Walker* w = MakeWalker(1);
        int arrivals = 0;
        ASSERT_TRUE(Send(w, c.to, &arrivals));
        eng.Step();
        EXPECT_NEAR(w->modelTransfrom->localEulerAngles().y, c.yaw, 1e-3f) << c.to;
        // Only the model turns, never the figure.
        EXPECT_EQ(w->transform()->localEulerAngles(), (Vector3{}));
        engine::DestroyImmediate(w->gameObject());
    }
    Walker* w = MakeWalker(1);
    w->LookAt({100, 100, 999});  // the goal's depth does not count
    EXPECT_NEAR(w->modelTransfrom->localEulerAngles().y, 45.0f, 1e-3f);
    w->LookAt({-100, -100, -50});
    EXPECT_NEAR(w->modelTransfrom->localEulerAngles().y, 360.0f - 135.0f, 1e-3f);
}

TEST_F(WalkerTest, AnEndRunOrAStartOnTheEndArrivesAtOnce) {
    Load({{1, 0, 0}, {2, 5000, 0}}, {{1, 1, 2}});
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 2, &arrivals));
    eng.Step(2);
    w->IsEndRun = true;
    eng.Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(At(w), (Vector3{5000, 0, kLayer}));
    EXPECT_FALSE(w->IsEndRun);

    // Already there: the callback runs inside the call.
    arrivals = 0;
    ASSERT_TRUE(Send(w, 2, &arrivals));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WalkerTest, ANewWalkReplacesTheOldOneWithoutItsCallback) {
    Load({{1, 0, 0}, {2, 1000, 0}, {3, -1000, 0}}, {{1, 1, 2}, {2, 1, 3}});
    Walker* w = MakeWalker(1);
    int toTwo = 0, toThree = 0;
    ASSERT_TRUE(Send(w, 2, &toTwo));
    eng.Step(2);
    ASSERT_TRUE(Send(w, 3, &toThree));
    FramesToArrive(toThree);
    EXPECT_EQ(toTwo, 0);
    EXPECT_EQ(toThree, 1);
    EXPECT_EQ(At(w), (Vector3{-1000, 0, kLayer}));
    eng.Step(30);
    EXPECT_EQ(toTwo, 0);
}

TEST_F(WalkerTest, ARouteStartsWhereTheFigureStandsAndAFigureOnTheTargetStillSteps) {
    Load({{1, 0, 0}, {2, 300, 0}, {3, 300, 400}}, {{1, 1, 2}, {2, 2, 3}});
    Walker* w = MakeWalker(1);
    w->SetPosition({20, 30, kLayer});
    const PathInfo route = w->GetPathToPoint(P(3));
    ASSERT_EQ(route.Count(), 3);
    EXPECT_EQ(route.points[0]->PointID(), -1);
    EXPECT_EQ(route.points[0]->PointPosition(), (Vector3{20, 30, 0}));
    EXPECT_EQ(route.points[1], P(2));
    EXPECT_FLOAT_EQ(route.length, 700.0f);  // the search's length, from point 1

    const PathInfo here = w->GetPathToPoint(P(1));
    ASSERT_EQ(here.Count(), 2);
    EXPECT_EQ(here.points[0]->PointID(), -1);
    EXPECT_EQ(here.points[1], P(1));
    EXPECT_FLOAT_EQ(here.length, std::sqrt(20.0f * 20.0f + 30.0f * 30.0f));
    int arrivals = 0;
    ASSERT_TRUE(w->StartRunToObject([&arrivals] { ++arrivals; }, here, nullptr));
    FramesToArrive(arrivals);
    EXPECT_EQ(At(w), (Vector3{0, 0, kLayer}));
    // Points with id -1 never become the figure's point.
    EXPECT_EQ(w->ObjectPathPoint(), P(1));
}

TEST_F(WalkerTest, WithoutAPathTheWalkerStaysAndSaysItCannotGo) {
    Load({{1, 0, 0}, {2, 300, 0}, {3, 5000, 5000}}, {{1, 1, 2}});
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 2, &arrivals));
    eng.Step(2);
    const Vector3 stoodAt = At(w);

    engine::LogCapture log;
    const PathInfo none = w->GetPathToPoint(P(3));
    EXPECT_EQ(none.length, PathPointToFind::PNT_NO_WAY);
    // The refused walk ends inside the call, so nothing waits for it for good, and its
    // callback can tell it did not arrive.
    std::vector<bool> ended;
    EXPECT_FALSE(w->StartRunToObject([&] { ended.push_back(w->IsRunArrived()); }, none, nullptr));
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no way"), 1);
    EXPECT_FALSE(w->IsWalking());
    EXPECT_EQ(w->animator->CurrentState(), "idle");
    eng.Step(20);
    EXPECT_EQ(At(w), stoodAt);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(arrivals, 0) << "the walk it replaced never calls back";
    EXPECT_FALSE(w->StartRunToObject(nullptr, PathInfo{}, nullptr));

    // A walk that gets there says so.
    int back = 0;
    ASSERT_TRUE(w->StartRunToObject(
        [&] {
            ++back;
            ended.push_back(w->IsRunArrived());
        },
        w->GetPathToPoint(P(1)), nullptr));
    FramesToArrive(back, 40);
    EXPECT_EQ(ended, (std::vector<bool>{false, true}));
}

TEST_F(WalkerTest, ArrivingAtAnObjectTakesItsPointAndLooksAtIt) {
    Load({{1, 0, 0}, {2, 300, 0}}, {{1, 1, 2}});
    Walker* w = MakeWalker(1);
    BaseMapObject* house = Place<BaseMapObject>(OT::Obj_House01, 2);
    house->transform()->SetPosition({300, 400, 0});
    // A route to a work spot ends on a point of its own, not in the graph.
    PathInfo route = w->GetPathToObject(house);
    route.Add(std::make_shared<PathPoint>(-1, Vector3{300, -100, 0}));
    int arrivals = 0;
    ASSERT_TRUE(w->StartRunToObject([&arrivals] { ++arrivals; }, route, house));
    FramesToArrive(arrivals);
    EXPECT_EQ(At(w), (Vector3{300, -100, kLayer}));
    EXPECT_EQ(w->ObjectPathPoint(), P(2));
    EXPECT_NEAR(w->modelTransfrom->localEulerAngles().y, 0.0f, 1e-3f);  // facing the house
}

class PairsTest : public WalkerTest {
protected:
    // 1 - 2 = 3 - 4: a portal or station pair at 2 and 3, joined by a long joint.
    void SetUp() override {
        Load({{1, 0, 0}, {2, 100, 0}, {3, 5000, 0}, {4, 5100, 0}},
             {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}});
    }
    // The near and the far one of a pair, on points 2 and 3.
    template <class T>
    std::pair<T*, T*> PlacePair(OT type) {
        return {Place<T>(type, 2), Place<T>(type, 3)};
    }
};

TEST_F(PairsTest, AnActivePortalPairCarriesTheWalkerAcrossAtOnce) {
    auto [near, far] = PlacePair<TestPortal>(OT::Obj_Portal);
    near->isActivated = far->isActivated = true;
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 4, &arrivals));
    // Past the near gate in frame 3, carried across in frame 4, 100 on to the end by frame 5.
    EXPECT_EQ(FramesToArrive(arrivals), 5);
    EXPECT_EQ(far->carried, 1);
    EXPECT_EQ(near->carried, 0);
    EXPECT_EQ(At(w), (Vector3{5100, 0, kLayer}));

    // A route that ends on the far gate is carried across too.
    Walker* v = MakeWalker(1);
    arrivals = 0;
    ASSERT_TRUE(Send(v, 3, &arrivals));
    EXPECT_LE(FramesToArrive(arrivals), 5);
    EXPECT_EQ(far->carried, 2);
    EXPECT_EQ(At(v), (Vector3{5000, 0, kLayer}));
}

TEST_F(PairsTest, AnInactivePortalIsNoShortcut) {
    auto [near, far] = PlacePair<TestPortal>(OT::Obj_Portal);
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    EXPECT_FALSE(Send(w, 4, &arrivals));  // closed points: no route at all
    EXPECT_EQ(arrivals, 1);               // a refused walk ends at once
    arrivals = 0;
    PathInfo byHand = PathGraph::I()->CalculatePath(P(1), P(4), true);
    ASSERT_TRUE(w->StartRunToObject([&arrivals] { ++arrivals; }, byHand, nullptr));
    // On foot: past point 2 in frame 3, on point 3 in frame 100, past it in 101, at the end
    // in 102.
    EXPECT_EQ(FramesToArrive(arrivals), 102);
    EXPECT_EQ(near->carried + far->carried, 0);
}

TEST_F(PairsTest, ARestoredCablewayHoldsTheWalkerUntilItsCabinSetsItDown) {
    auto [near, far] = PlacePair<TestStation>(OT::Obj_Cableway);
    near->isRestore = far->isRestore = true;
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(Send(w, 4, &arrivals));
    eng.Step(4);  // past the near station in frame 3, boards in frame 4
    ASSERT_TRUE(far->waiting);
    EXPECT_FALSE(w->modelTransfrom->gameObject()->activeSelf());
    EXPECT_FALSE(w->modelShadow->activeSelf());
    const Vector3 boarded = At(w);
    eng.Step(20);
    EXPECT_EQ(At(w), boarded);

    // The cabin sets the walker down on the far side; it runs on with its run animation.
    far->SetDown();
    w->animator->Play("idle");
    eng.Step();
    EXPECT_TRUE(w->modelTransfrom->gameObject()->activeSelf());
    EXPECT_EQ(w->animator->CurrentState(), "Run");
    EXPECT_TRUE(w->isRunContinued);
    FramesToArrive(arrivals);
    EXPECT_EQ(At(w), (Vector3{5100, 0, kLayer}));
    EXPECT_FALSE(w->isRunContinued);

    // Ending on the far station still boards.
    Walker* v = MakeWalker(1);
    arrivals = 0;
    ASSERT_TRUE(Send(v, 3, &arrivals));
    eng.Step(4);
    EXPECT_TRUE(far->waiting == v);
    far->SetDown();
    FramesToArrive(arrivals);
    EXPECT_EQ(At(v), (Vector3{5000, 0, kLayer}));
}

class FernGateTest : public WalkerTest {
protected:
    // 1 - 2 - 3 - 4, 100 apart, with a closed fern gate on point 3.
    void SetUp() override {
        Load({{1, 0, 0}, {2, 100, 0}, {3, 200, 0}, {4, 300, 0}}, {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}});
        fern = Place<TestFern>(OT::Obst_Fern01, 3);
        // The gate closes its point to searches, so the route is made with obstacles ignored.
        route = PathGraph::I()->CalculatePath(P(1), P(4), true);
    }
    TestFern* fern = nullptr;
    PathInfo route;
};

TEST_F(FernGateTest, AClosedFernGateStopsAWalkerUntilItOpensAndAFiremanOpensIt) {
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(w->StartRunToObject([&arrivals] { ++arrivals; }, route, nullptr));
    // Past point 2 (frame 3) the walker sees the gate ahead and waits where it stands.
    eng.Step(10);
    EXPECT_EQ(At(w), (Vector3{150, 0, kLayer}));
    EXPECT_TRUE(w->isRunPaused);
    EXPECT_EQ(w->animator->CurrentState(), "idle");

    fern->FernOpened();  // opened by someone else's horn
    eng.Step();
    EXPECT_FALSE(w->isRunPaused);
    EXPECT_EQ(w->animator->CurrentState(), "Run");
    EXPECT_EQ(At(w), (Vector3{200, 0, kLayer}));
    EXPECT_EQ(FramesToArrive(arrivals), 2);

    // A fireman opens a closed gate on its way and never stops: past point 2 in frame 3, at
    // the end in frame 6, as if the gate were open.
    TestFern* second = Place<TestFern>(OT::Obst_Fern01, 3);
    Walker* fireman = MakeWalker(1);
    fireman->fireman = true;
    arrivals = 0;
    ASSERT_TRUE(fireman->StartRunToObject([&arrivals] { ++arrivals; }, route, nullptr));
    EXPECT_EQ(FramesToArrive(arrivals), 6);
    EXPECT_EQ(second->openings, 1);
    EXPECT_TRUE(second->IsOpened());
    EXPECT_FALSE(P(3)->IsObstaclePoint());

    // A gate destroyed while a walker waits at it counts as open.
    TestFern* third = Place<TestFern>(OT::Obst_Fern01, 3);
    Walker* late = MakeWalker(1);
    arrivals = 0;
    ASSERT_TRUE(late->StartRunToObject([&arrivals] { ++arrivals; }, route, nullptr));
    eng.Step(5);
    EXPECT_TRUE(late->isRunPaused);
    engine::DestroyImmediate(third->gameObject());
    EXPECT_EQ(FramesToArrive(arrivals), 3);
}

TEST_F(FernGateTest, ANewWalkDuringAFernWaitRunsAndStopsOnlyAtAGateStillAhead) {
    Walker* w = MakeWalker(1);
    int arrivals = 0;
    ASSERT_TRUE(w->StartRunToObject([&arrivals] { ++arrivals; }, route, nullptr));
    eng.Step(10);
    ASSERT_TRUE(w->isRunPaused);

    // Called back while it waits: the gate is behind it now, so it runs at once.
    int back = 0;
    ASSERT_TRUE(w->StartRunToObject([&back] { ++back; }, w->GetPathToPoint(P(1)), nullptr));
    EXPECT_FALSE(w->isRunPaused);
    eng.Step();
    EXPECT_LT(At(w).x, 150.0f);
    EXPECT_EQ(w->animator->CurrentState(), "Run");
    EXPECT_LE(FramesToArrive(back, 20), 5);
    EXPECT_EQ(At(w), (Vector3{0, 0, kLayer}));

    // Sent through the gate again, it waits there again and goes on once it opens.
    back = 0;
    ASSERT_TRUE(w->StartRunToObject([&back] { ++back; }, route, nullptr));
    eng.Step(10);
    EXPECT_TRUE(w->isRunPaused);
    EXPECT_EQ(At(w), (Vector3{150, 0, kLayer}));
    fern->FernOpened();
    EXPECT_LE(FramesToArrive(back, 20), 4);
    EXPECT_EQ(At(w), (Vector3{300, 0, kLayer}));
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace game
