#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/units/PathGraph.h"
#include "tests/game/units/PathGraphFixtures.h"
#include "tests/game/units/ReferencePathSearch.h"

namespace {

using game::PathGraph;
using game::PathInfo;
using game::PathJoint;
using game::PathPointPtr;
using game::PathPointToFind;
using testing_paths::ClosedSet;
using testing_paths::GraphRecords;
using testing_paths::ReferencePathSearch;

constexpr float kNoWay = PathPointToFind::PNT_NO_WAY;

std::vector<int> Ids(const PathInfo& path) {
    std::vector<int> ids;
    for (const PathPointPtr& p : path.points) ids.push_back(p ? p->PointID() : -999);
    return ids;
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A small hand-made graph, loaded the way a level loads it.
struct SmallGraph {
    PathGraph graph;
    ClosedSet closed;

    explicit SmallGraph(const GraphRecords& records) { testing_paths::Load(graph, records); }
    PathPointPtr P(int id) const { return graph.GetPathPointById(id); }
    void Close(int id) { closed.closed.insert(P(id).get()); }
    PathInfo Route(int from, int to, bool ignoreObstacles = false) {
        return graph.CalculatePath(P(from), P(to), ignoreObstacles, closed);
    }
};

// 1 - 2 - 3 in a row, 100 apart, with a detour 1 - 4 - 3 above the middle.
GraphRecords RowWithDetour() {
    GraphRecords r;
    r.AddPoint(0, 0);
    r.AddPoint(100, 0);
    r.AddPoint(200, 0);
    r.AddPoint(100, 100);
    r.AddJoint(1, 2);
    r.AddJoint(2, 3);
    r.AddJoint(1, 4);
    r.AddJoint(4, 3);
    return r;
}

TEST(PathGraphLoad, JointsBindToTheFirstPointOfAnIdAndDanglingJointsAreLeftOut) {
    GraphRecords r;
    r.points = {{1, 0, 0}, {2, 100, 0}, {2, 500, 500}, {3, 200, 0}};
    r.joints = {{10, 1, 2}, {11, 2, 3}, {12, 3, 99}, {13, 98, 1}};
    engine::LogCapture log;
    SmallGraph g(r);

    ASSERT_EQ(g.graph.PathPoints().size(), 4u);
    ASSERT_EQ(g.graph.PathJoints().size(), 2u);
    EXPECT_EQ(log.Entries().size(), 0u);  // skipped joints are not reported
    const PathPointPtr first2 = g.P(2);
    EXPECT_EQ(first2.get(), g.graph.PathPoints()[1].get());
    EXPECT_EQ(first2->Joints().size(), 2u);
    EXPECT_TRUE(g.graph.PathPoints()[2]->Joints().empty());
    EXPECT_EQ(g.P(3)->Joints().size(), 1u);  // keeps its good joint
    EXPECT_EQ(g.P(1)->Joints().size(), 1u);
    EXPECT_EQ(g.P(99), nullptr);
    EXPECT_FLOAT_EQ(g.P(3)->PointPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(g.P(3)->PointPosition().z, 0.0f);

    const PathJoint* joint = g.graph.PathJoints()[0].get();
    EXPECT_EQ(joint->JointID(), 10);
    EXPECT_EQ(joint->Points()[0], g.P(1).get());
    EXPECT_EQ(joint->Points()[1], g.P(2).get());

    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 2, 3}));
}

TEST(PathGraphLoad, ClearAllEmptiesTheGraphAndOldPointsNoLongerSearch) {
    SmallGraph g(RowWithDetour());
    const PathPointPtr old1 = g.P(1), old3 = g.P(3);
    g.graph.ClearAll();
    EXPECT_TRUE(g.graph.PathPoints().empty());
    EXPECT_TRUE(g.graph.PathJoints().empty());
    EXPECT_EQ(g.P(1), nullptr);
    EXPECT_TRUE(old1->Joints().empty());

    engine::LogCapture log;
    const PathInfo route = g.graph.CalculatePath(old1, old3, false, g.closed);
    EXPECT_EQ(route.length, kNoWay);
    EXPECT_EQ(route.Count(), 2);

    testing_paths::Load(g.graph, RowWithDetour());
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 2, 3}));
}

TEST(PathSearch, RouteStartsAtFromEndsAtToAndItsLengthIsTheSumOfItsSegments) {
    SmallGraph g(RowWithDetour());
    const PathInfo route = g.Route(1, 3);
    EXPECT_EQ(Ids(route), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(route.points.front(), g.P(1));
    EXPECT_EQ(route.points.back(), g.P(3));
    EXPECT_FLOAT_EQ(route.length, 200.0f);
    EXPECT_EQ(route.length, PathGraph::CalculatePathLength(route));
}

TEST(PathSearch, ARouteToItselfHasNoPath) {
    SmallGraph g(RowWithDetour());
    const PathInfo route = g.Route(2, 2);
    EXPECT_EQ(Ids(route), (std::vector<int>{2, 2}));
    EXPECT_EQ(route.length, kNoWay);
}

TEST(PathSearch, ObstaclesAreGoneRoundEnteredAsTargetLeftAsStartOrIgnored) {
    struct Case {
        const char* name;
        std::vector<int> closed;
        int from, to;
        bool ignore;
        std::vector<int> route;
        float length;
    };
    const float detour = 2.0f * std::sqrt(2.0f) * 100.0f;
    const std::vector<Case> cases = {
        {"open row", {}, 1, 3, false, {1, 2, 3}, 200.0f},
        {"round the middle", {2}, 1, 3, false, {1, 4, 3}, detour},
        {"no way round", {2, 4}, 1, 3, false, {1, 3}, kNoWay},
        {"through when ignored", {2, 4}, 1, 3, true, {1, 2, 3}, 200.0f},
        {"target exempt", {3}, 1, 3, false, {1, 2, 3}, 200.0f},
        {"target exempt next door", {2}, 1, 2, false, {1, 2}, 100.0f},
        {"start left normally", {1}, 1, 3, false, {1, 2, 3}, 200.0f},
        {"closed start and target", {1, 3}, 1, 3, false, {1, 2, 3}, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGraph g(RowWithDetour());
        for (int id : c.closed) g.Close(id);
        const PathInfo route = g.Route(c.from, c.to, c.ignore);
        EXPECT_EQ(Ids(route), c.route);
        EXPECT_FLOAT_EQ(route.length, c.length);
    }
}

TEST(PathSearch, OpeningAPointChangesTheNextSearchWithoutReloading) {
    SmallGraph g(RowWithDetour());
    g.Close(2);
    g.Close(4);
    EXPECT_EQ(g.Route(1, 3).length, kNoWay);
    g.closed.closed.erase(g.P(4).get());
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 4, 3}));
    g.closed.closed.clear();
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 2, 3}));
}

// Two routes of exactly equal length, 1 - 2 - 4 and 1 - 3 - 4: the one that reaches the target
// first wins, and that follows the order of the start's joints.
TEST(PathSearch, OfTwoEqualRoutesTheOneThatReachedTheTargetFirstIsReturned) {
    for (bool twoFirst : {true, false}) {
        SCOPED_TRACE(twoFirst ? "joint to 2 first" : "joint to 3 first");
        GraphRecords r;
        r.AddPoint(0, 0);
        r.AddPoint(100, 100);
        r.AddPoint(100, -100);
        r.AddPoint(200, 0);
        if (twoFirst) {
            r.AddJoint(1, 2);
            r.AddJoint(1, 3);
        } else {
            r.AddJoint(1, 3);
            r.AddJoint(1, 2);
        }
        r.AddJoint(2, 4);
        r.AddJoint(3, 4);
        SmallGraph g(r);
        ReferencePathSearch reference(g.graph);
        const PathInfo route = g.Route(1, 4);
        EXPECT_EQ(Ids(route), (std::vector<int>{1, twoFirst ? 2 : 3, 4}));
        EXPECT_EQ(Ids(reference.CalculatePath(g.P(1), g.P(4), false, g.closed)), Ids(route));
    }
}

// The point being expanded stops walking its joints once one reaches the target, so a joint
// listed after it is not followed from there. On this line, 1 - 2 - 3 sums (in float) to a hair
// less than the direct joint 1 - 3, so following 1's later joint would change the route.
TEST(PathSearch, AnExpansionThatReachesTheTargetWalksNoFurtherJoints) {
    GraphRecords r;
    r.AddPoint(0, 0);
    r.AddPoint(1, 4);
    r.AddPoint(3, 12);
    r.AddJoint(1, 3);
    r.AddJoint(1, 2);
    r.AddJoint(2, 3);
    SmallGraph g(r);
    const float viaTwo = game::PointDistance(g.P(1)->PointPosition(), g.P(2)->PointPosition()) +
                         game::PointDistance(g.P(2)->PointPosition(), g.P(3)->PointPosition());
    const float direct = game::PointDistance(g.P(1)->PointPosition(), g.P(3)->PointPosition());
    ASSERT_LT(viaTwo, direct);

    ReferencePathSearch reference(g.graph);
    EXPECT_EQ(Ids(reference.CalculatePath(g.P(1), g.P(3), false, g.closed)),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 3}));
    EXPECT_EQ(g.Route(1, 3).length, direct);
    // Once 2 is reached some other way, the hop wins as any shorter route does.
    EXPECT_EQ(Ids(g.Route(2, 3)), (std::vector<int>{2, 3}));
}

TEST(PathSearch, ChangesToPointsAndJointsAfterLoadingReachTheNextSearch) {
    SmallGraph g(RowWithDetour());
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 2, 3}));
    // Lift 2 high above the row: the detour through 4 becomes the shorter way.
    g.P(2)->SetPointPosition({100, 500, 0});
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 4, 3}));
    // Take the joint 1 - 4 away from both ends: only the way through 2 is left.
    PathJoint* joint14 = g.graph.PathJoints()[2].get();
    g.P(1)->DelJoint(joint14);
    g.P(4)->DelJoint(joint14);
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 2, 3}));
    // A hand-made joint straight from 1 to 3.
    PathJoint direct;
    direct.AddPoints(g.P(1).get(), g.P(3).get());
    g.P(1)->AddJoint(&direct);
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 3}));
    // Re-pointing a joint in place counts as a change too: 1 - 4 is back, and 4 - 3 still there.
    direct.AddPoints(g.P(1).get(), g.P(4).get());
    EXPECT_EQ(Ids(g.Route(1, 3)), (std::vector<int>{1, 4, 3}));
    g.P(1)->DelJoint(&direct);
}

TEST(PathSearch, PointsOutsideTheGraphGiveNoPathAndALogLine) {
    SmallGraph g(RowWithDetour());
    engine::LogCapture log;
    auto stray = std::make_shared<game::PathPoint>(-1, engine::Vector3{5, 5, 0});
    const PathInfo route = g.graph.CalculatePath(stray, g.P(3), false, g.closed);
    EXPECT_EQ(route.length, kNoWay);
    ASSERT_EQ(route.Count(), 2);
    EXPECT_EQ(route.points[0], stray);
    EXPECT_EQ(g.graph.CalculatePath(nullptr, g.P(3), false, g.closed).length, kNoWay);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not in the graph"), 2);
}

TEST(PathSearch, StopsOnceTheTargetIsSettled) {
    engine::Random::InitState(7);
    PathGraph graph;
    testing_paths::Load(graph, testing_paths::Grid(30, 30, 10.0f, false));
    ClosedSet none;
    const PathInfo near =
        graph.CalculatePath(graph.GetPathPointById(1), graph.GetPathPointById(2), false, none);
    EXPECT_EQ(Ids(near), (std::vector<int>{1, 2}));
    EXPECT_LT(graph.Search().LastExpansions(), 10);
    // Nothing is expanded twice, even with every route tying.
    graph.CalculatePath(graph.GetPathPointById(1), graph.GetPathPointById(900), false, none);
    EXPECT_LE(graph.Search().LastExpansions(), 900);
}

TEST(PathInfo, EditingKeepsTheLengthAndBadIndexesAreLoggedNotFatal) {
    SmallGraph g(RowWithDetour());
    PathInfo route = g.Route(1, 3);
    PathInfo copy(route);
    copy.RemoveAt(0);
    EXPECT_EQ(route.Count(), 3);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.length, route.length);
    copy.Insert(0, g.P(4));
    EXPECT_EQ(copy.Item(0), g.P(4).get());
    copy.Add(g.P(1));
    EXPECT_EQ(copy.Count(), 4);

    engine::LogCapture log;
    EXPECT_EQ(copy.Item(4), nullptr);
    copy.RemoveAt(-1);
    copy.Insert(9, g.P(1));
    EXPECT_EQ(copy.Count(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "out of range"), 3);

    copy.CopyFrom(route);
    EXPECT_EQ(Ids(copy), Ids(route));
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.length, 0.0f);
    EXPECT_EQ(PathGraph::CalculatePathLength(std::vector<PathPointPtr>{g.P(1)}), 0.0f);
}

// The real search against the literal one on many random graphs: the same points in the same
// order and the same length to the bit, for every kind of graph the levels can hold.
struct GraphKind {
    const char* name;
    GraphRecords (*make)();
};

GraphRecords SquareGrid() {
    const int w = engine::Random::Range(2, 9), h = engine::Random::Range(1, 8);
    return testing_paths::Grid(w, h, 50.0f, false);
}
GraphRecords DiagonalGrid() {
    const int w = engine::Random::Range(2, 8), h = engine::Random::Range(2, 8);
    return testing_paths::Grid(w, h, 1.0f, true);
}
GraphRecords Scattered() {
    return testing_paths::LevelLike(engine::Random::Range(2, 70), 3.0f, 40.0f);
}
// Points on a few integer spots, so many coincide or line up (where float sums of collinear
// joints come out a hair off the direct joint).
GraphRecords Crowded() {
    GraphRecords r;
    const int n = engine::Random::Range(2, 30);
    const int side = engine::Random::Range(2, 14);
    for (int i = 0; i < n; ++i) {
        r.AddPoint(static_cast<float>(engine::Random::Range(0, side)),
                   static_cast<float>(engine::Random::Range(0, side)));
    }
    const int joints = engine::Random::Range(n, 3 * n);
    for (int i = 0; i < joints; ++i) {
        r.AddJoint(engine::Random::Range(1, n + 1), engine::Random::Range(1, n + 1));
    }
    return r;
}

// Points along a few rays from the origin with joints between points of the same ray: sums of
// float joint lengths along a ray come out a hair off the longer joints they line up with.
GraphRecords LinedUp() {
    GraphRecords r;
    const int rays = engine::Random::Range(1, 4);
    std::vector<std::vector<int>> onRay(rays);
    const int origin = r.AddPoint(0, 0);
    for (int k = 0; k < rays; ++k) {
        const int slope = engine::Random::Range(1, 6);
        onRay[k].push_back(origin);
        for (int t = 1; t <= 8; ++t) {
            onRay[k].push_back(r.AddPoint(static_cast<float>(t), static_cast<float>(t * slope)));
        }
    }
    const int joints = engine::Random::Range(4, 30);
    for (int i = 0; i < joints; ++i) {
        const std::vector<int>& ray = onRay[engine::Random::Range(0, rays)];
        const int n = static_cast<int>(ray.size());
        r.AddJoint(ray[engine::Random::Range(0, n)], ray[engine::Random::Range(0, n)]);
    }
    return r;
}

TEST(PathSearchProperty, MatchesTheLiteralSearchRouteForRouteOnRandomGraphs) {
    const GraphKind kinds[] = {
        {"square grid", SquareGrid}, {"diagonal grid", DiagonalGrid}, {"scattered", Scattered},
        {"crowded", Crowded},        {"lined up", LinedUp},
    };
    int compared = 0, found = 0;
    for (const GraphKind& kind : kinds) {
        for (int seed = 1; seed <= 120; ++seed) {
            engine::Random::InitState(static_cast<std::uint64_t>(seed) * 7919u);
            GraphRecords records = kind.make();
            testing_paths::ShuffleJoints(records);
            testing_paths::AddDamage(records, engine::Random::Range(0, 6));
            PathGraph graph;
            testing_paths::Load(graph, records);
            // Hand-made joints in the list of a point they do not touch, which no level file
            // makes but the point's own AddJoint allows.
            std::vector<std::unique_ptr<PathJoint>> odd;
            for (int k = engine::Random::Range(-3, 3); k > 0; --k) {
                odd.push_back(std::make_unique<PathJoint>());
                odd.back()->AddPoints(testing_paths::RandomPoint(graph).get(),
                                      testing_paths::RandomPoint(graph).get());
                testing_paths::RandomPoint(graph)->AddJoint(odd.back().get());
            }
            ReferencePathSearch reference(graph);
            const ClosedSet closed =
                testing_paths::RandomClosed(graph, engine::Random::Range(0.0f, 0.35f));
            for (int q = 0; q < 12; ++q) {
                const PathPointPtr from = testing_paths::RandomPoint(graph);
                const PathPointPtr to = q % 6 == 5 ? from : testing_paths::RandomPoint(graph);
                const bool ignore = q % 4 == 3;
                const PathInfo fast = graph.CalculatePath(from, to, ignore, closed);
                const PathInfo slow = reference.CalculatePath(from, to, ignore, closed);
                SCOPED_TRACE(std::string(kind.name) + " seed " + std::to_string(seed) + " query " +
                             std::to_string(q));
                ASSERT_EQ(fast.points, slow.points);
                ASSERT_TRUE(SameBits(fast.length, slow.length))
                    << fast.length << " vs " << slow.length;
                // A route to its own start is [p, p] without a path, or, when float sums let a
                // joint lead back to the start, the one-point route [p].
                ASSERT_GE(fast.Count(), from == to ? 1 : 2);
                EXPECT_EQ(fast.points.front(), from);
                EXPECT_EQ(fast.points.back(), to);
                if (fast.length != kNoWay) {
                    ++found;
                    EXPECT_TRUE(SameBits(fast.length, PathGraph::CalculatePathLength(fast)));
                }
                ++compared;
            }
        }
    }
    // The cases must include plenty of both outcomes to mean anything.
    EXPECT_GT(found, compared / 3);
    EXPECT_LT(found, compared);
}

}  // namespace
