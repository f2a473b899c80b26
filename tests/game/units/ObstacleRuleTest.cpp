// The obstacle rule over the objects standing on a point, and the level graph searched with it:
// loading from level records, routes round and through obstacles, points that open when an
// object changes state, moves away or is destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/objects/Cableway.h"
#include "game/objects/Portal.h"
#include "game/objects/QuestObject.h"
#include "game/units/PathGraph.h"

namespace game {
namespace {

using OT = ObjectType;
using State = QuestObject::State;

// Runs the obstacle rule and the route search on graphs small enough to work out by hand. Place
// attaches an object to a point, and Route turns the found path into a list of ids. Place is
// public because the case lambdas call it through a LevelGraphTest reference, which the access
// rules deny to a derived test class for protected members.
class LevelGraphTest : public ::testing::Test {
public:
    template <class T = BaseMapObject>
    T* Place(OT type, const PathPointPtr& at) {
        // The kind is written straight into objectType without Init, so a test that needs a
        // certain state sets it on the returned object itself.
        T* obj = engine::GameObject::Create(std::string(EnumName(type)))->AddComponent<T>();
        obj->objectType = type;
        obj->SetObjectPathPoint(at);
        return obj;
    }

protected:
    engine::HeadlessEngine eng{0.1};

    PathPointPtr P(int id) const { return PathGraph::I()->GetPathPointById(id); }
    // The ids include start and target. When no way exists the result is still the pair {from,
    // to}, which looks like a direct step; only the path's length tells the two apart.
    std::vector<int> Route(int from, int to, bool ignoreObstacles = false) const {
        std::vector<int> ids;
        for (const PathPointPtr& p :
             PathGraph::I()->CalculatePath(P(from), P(to), ignoreObstacles).points) {
            ids.push_back(p->PointID());
        }
        return ids;
    }
    // 1 - 2 - 3 in a row with the detour 1 - 4 - 3; point 5 stands alone.
    void LoadRowWithDetour() {
        // The row costs 100 + 100 = 200, the detour about 141 + 141 = 283, so the search prefers
        // point 2 and takes point 4 only while 2 is closed. No joint reaches point 5.
        PathGraph::I()->LoadData(
            {{1, 0, 0}, {2, 100, 0}, {3, 200, 0}, {4, 100, 100}, {5, 900, 900}},
            {{1, 1, 2}, {2, 2, 3}, {3, 1, 4}, {4, 4, 3}});
    }
};

TEST_F(LevelGraphTest, EachOfTheTwelveTestsClosesAPointAndOtherObjectsDoNot) {
    struct Case {
        const char* name;
        std::function<BaseMapObject*(LevelGraphTest&, const PathPointPtr&)> place;
        bool blocks;
    };
    auto kind = [](OT type) {
        return [type](LevelGraphTest& t, const PathPointPtr& at) { return t.Place(type, at); };
    };
    auto quest = [](OT type, State state) {
        return [type, state](LevelGraphTest& t, const PathPointPtr& at) {
            QuestObject* q = t.Place<QuestObject>(type, at);
            q->state = state;
            return static_cast<BaseMapObject*>(q);
        };
    };
    auto portal = [](bool activated) {
        return [activated](LevelGraphTest& t, const PathPointPtr& at) {
            Portal* p = t.Place<Portal>(OT::Obj_Portal, at);
            p->isActivated = activated;
            return static_cast<BaseMapObject*>(p);
        };
    };
    auto station = [](bool restored) {
        return [restored](LevelGraphTest& t, const PathPointPtr& at) {
            Cableway* c = t.Place<Cableway>(OT::Obj_Cableway, at);
            c->isRestore = restored;
            return static_cast<BaseMapObject*>(c);
        };
    };
    // The numbers in the names are those of the twelve tests in the rule. Where state decides,
    // rows stand on both sides of the change: bridge 1 is closed in stage 4 and open in stage 5,
    // q17 is closed in stage 1 and open in stage 2. The q5 row shows that stage 1 alone does not
    // close a point.
    const std::vector<Case> cases = {
        {"1 obstacle", kind(OT::Obst_Stone01), true},
        {"1 obstacle fern", kind(OT::Obst_Fern01), true},
        {"2 resource pile", kind(OT::Res_Gem), true},
        {"2 item pile", kind(OT::Res_inv_it41), true},
        {"3 bees", kind(OT::Obst_Bees), true},
        {"4 quest tables", kind(OT::Obj_Quest_tables), true},
        {"5 flying ship", kind(OT::Obj_Flyship), true},
        {"6 ifrit", kind(OT::Obst_Ifrit), true},
        {"7 q4 in stage 1", quest(OT::Obj_uniqobjquest_q4, State::stage1), true},
        {"7 q3 in stage 1", quest(OT::Obj_uniqobjquest_q3, State::stage1), true},
        {"7 q17 in stage 1", quest(OT::Obj_uniqobjquest_q17, State::stage1), true},
        {"7 q17 in stage 2", quest(OT::Obj_uniqobjquest_q17, State::stage2), false},
        {"7 q5 in stage 1", quest(OT::Obj_uniqobjquest_q5, State::stage1), false},
        {"8 bridge 1 in stage 4", quest(OT::Obj_BridgeBurning01, State::stage4), true},
        {"8 bridge 2 in stage 1", quest(OT::Obj_BridgeBurning02, State::stage1), true},
        {"8 bridge 1 in stage 5", quest(OT::Obj_BridgeBurning01, State::stage5), false},
        {"9 geese", kind(OT::Obst_Geese), true},
        {"10 portal off", portal(false), true},
        {"10 portal on", portal(true), false},
        {"11 cableway broken", station(false), true},
        {"11 cableway restored", station(true), false},
        {"12 troll", kind(OT::Obst_Troll), true},
        {"12 yawning troll", kind(OT::Obst_Troll2), true},
        {"house", kind(OT::Obj_House01), false},
        {"hall", kind(OT::Obj_Hall), false},
        {"beehive", kind(OT::Obj_Behives), false},
        {"well", kind(OT::Obj_WaterColumn), false},
        // The family tests alone cannot see the state of a class that does not carry it.
        {"portal kind on a plain object", kind(OT::Obj_Portal), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new point for each case, since objects placed earlier would still stand on a shared
        // one and could decide the answer.
        auto point = std::make_shared<PathPoint>(1, engine::Vector3{});
        BaseMapObject* obj = c.place(*this, point);
        EXPECT_EQ(PathPoint::BlocksPath(*obj), c.blocks);
        EXPECT_EQ(point->IsObstaclePoint(), c.blocks);
        EXPECT_TRUE(point->IsObjectPoint());
        // A harmless neighbour on the same point changes nothing.
        Place(OT::Obj_House01, point);
        // Works both ways: the house must neither hide a blocking object nor close a point that
        // was open.
        EXPECT_EQ(point->IsObstaclePoint(), c.blocks);
    }
}

TEST_F(LevelGraphTest, PortalAndCablewayPointsTellTheirState) {
    auto point = std::make_shared<PathPoint>(1, engine::Vector3{});
    EXPECT_FALSE(point->IsActivatedPortalPoint());
    EXPECT_FALSE(point->IsDeactivatedPortalPoint());
    Portal* portal = Place<Portal>(OT::Obj_Portal, point);
    EXPECT_TRUE(point->IsDeactivatedPortalPoint());
    // The flag is set without placing the portal again, so the point has to look at the object's
    // present state when asked.
    portal->isActivated = true;
    EXPECT_TRUE(point->IsActivatedPortalPoint());
    EXPECT_FALSE(point->IsDeactivatedPortalPoint());

    Cableway* station = Place<Cableway>(OT::Obj_Cableway, point);
    EXPECT_TRUE(point->IsBrokenCablewayPoint());
    EXPECT_FALSE(point->IsRepairedCablewayPoint());
    station->isRestore = true;
    EXPECT_TRUE(point->IsRepairedCablewayPoint());
    EXPECT_FALSE(point->IsBrokenCablewayPoint());
}

TEST_F(LevelGraphTest, LoadingKeepsFirstPointsOfAnIdAndLeavesOutJointsToMissingPoints) {
    PathGraph::I()->LoadData({{1, 0, 0}, {2, 100, 0}, {2, 400, 400}, {3, 200, 0}},
                             {{1, 1, 2}, {2, 2, 3}, {3, 3, 77}, {4, 66, 1}});
    PathGraph* graph = PathGraph::I();
    // Both points with id 2 are kept, but joints 3 and 4 name the missing ids 77 and 66 and are
    // dropped, which leaves two. Joints attach to the first point of an id, so the second one, at
    // index 2, has none and P(2) lies at x = 100.
    ASSERT_EQ(graph->PathPoints().size(), 4u);
    EXPECT_EQ(graph->PathJoints().size(), 2u);
    EXPECT_EQ(P(2)->PointPosition(), (engine::Vector3{100, 0, 0}));
    EXPECT_TRUE(graph->PathPoints()[2]->Joints().empty());
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(P(77), nullptr);
    // ClearAll has to empty the id lookup along with the list, or P(1) would still find a point.
    graph->ClearAll();
    EXPECT_TRUE(graph->PathPoints().empty());
    EXPECT_EQ(P(1), nullptr);
}

TEST_F(LevelGraphTest, SearchesGoRoundObstaclesEnterThemAsTargetAndIgnoreThemOnRequest) {
    LoadRowWithDetour();
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 2, 3}));
    Place(OT::Obst_Stone01, P(2));
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 4, 3}));
    Place(OT::Obst_Troll, P(4));
    // With 2 and 4 both closed there is no way, though the pair {1, 3} is returned; PNT_NO_WAY in
    // the length marks it.
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 3}));
    EXPECT_EQ(PathGraph::I()->CalculatePath(P(1), P(3), false).length, PathPointToFind::PNT_NO_WAY);
    EXPECT_EQ(Route(1, 3, true), (std::vector<int>{1, 2, 3}));
    // The obstacle itself is a target like any other, and a start is always left.
    EXPECT_EQ(Route(1, 2), (std::vector<int>{1, 2}));
    // Point 2 holds the stone and is the start here; the rule closes a point to passing through,
    // not to leaving.
    EXPECT_EQ(Route(2, 3), (std::vector<int>{2, 3}));
    EXPECT_EQ(Route(2, 2), (std::vector<int>{2, 2}));
    EXPECT_EQ(Route(1, 5), (std::vector<int>{1, 5}));

    const PathInfo through = PathGraph::I()->CalculatePath(P(1), P(3), true);
    EXPECT_TRUE(through.ContainsObstacle());
    PathInfo open;
    open.Add(P(1));
    open.Add(P(3));
    EXPECT_FALSE(open.ContainsObstacle());
}

TEST_F(LevelGraphTest, AChangeOfStateMoveOrDestructionOpensTheWayForTheNextSearch) {
    LoadRowWithDetour();
    QuestObject* bridge = Place<QuestObject>(OT::Obj_BridgeBurning01, P(2));
    bridge->state = State::stage4;
    Portal* gate = Place<Portal>(OT::Obj_Portal, P(4));
    // Stage 4 closes point 2 and the portal, off by default, closes point 4.
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 3}));

    gate->isActivated = true;
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 4, 3}));
    bridge->state = State::stage5;
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 2, 3}));

    // The bridge in stage 5 and the active portal stay where they are, so from here on only the
    // stone closes 2 and only the station closes 4.
    BaseMapObject* stone = Place(OT::Obst_Stone01, P(2));
    Cableway* station = Place<Cableway>(OT::Obj_Cableway, P(4));
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 3}));
    stone->SetObjectPathPoint(P(5));  // moved away: its old point opens
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 2, 3}));
    stone->SetObjectPathPoint(P(2));
    // Takes the station off its point at once, so the next search may use 4 without a step in
    // between.
    engine::DestroyImmediate(station->gameObject());
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 4, 3}));
    engine::Destroy(stone->gameObject());
    // Destroy is deferred, unlike DestroyImmediate above, so a step has to pass before the stone
    // is gone from point 2.
    eng.Step();
    EXPECT_EQ(Route(1, 3), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace game
