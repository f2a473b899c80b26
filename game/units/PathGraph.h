// The level's walk graph: path points joined by undirected joints, routes over it, and the
// shortest-route search every reachability decision of the level goes through.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"

namespace game {

// Straight-line 3-D distance; every route length of the game is a sum of these.
inline float PointDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

class BaseObject;
class PathPoint;
class PathSearch;
using PathPointPtr = std::shared_ptr<PathPoint>;

// An edge of the walk graph, walked both ways. Its points belong to the graph that made it.
class PathJoint {
public:
    int JointID() const { return jointID_; }
    void SetJointID(int id) { jointID_ = id; }
    // [first, second]: the points the level file names first and second.
    const std::array<PathPoint*, 2>& Points() const { return points_; }
    void AddPoints(PathPoint* first, PathPoint* second);

private:
    int jointID_ = 0;
    std::array<PathPoint*, 2> points_{};
};

// A node of the walk graph. Points with PointID -1 belong to no graph: they stand for a walker's
// own position at the start of a route, or for a work point at its end.
class PathPoint {
public:
    PathPoint() = default;
    PathPoint(int id, engine::Vector3 position) : pointID_(id), pointPosition_(position) {}
    PathPoint(const PathPoint&) = delete;
    PathPoint& operator=(const PathPoint&) = delete;

    int PointID() const { return pointID_; }
    void SetPointID(int id) { pointID_ = id; }
    const engine::Vector3& PointPosition() const { return pointPosition_; }
    void SetPointPosition(const engine::Vector3& position);
    // Every joint that touches the point, in load order.
    const std::vector<PathJoint*>& Joints() const { return joints_; }
    void AddJoint(PathJoint* joint);
    // Removes the first occurrence only.
    void DelJoint(PathJoint* joint);

    // The objects standing on the point. Objects keep this list themselves (BaseObject's path
    // point setter and destruction); entries of destroyed objects read as null and are skipped
    // by every query.
    const std::vector<engine::Ref<BaseObject>>& PointObjects() const { return pointObjects_; }
    void SetPointObjects(std::vector<engine::Ref<BaseObject>> objects);
    bool ContainsObject(const BaseObject* obj) const;
    void AddPointObject(BaseObject* obj);
    // Takes every entry of the object away.
    void RemovePointObject(const BaseObject* obj);

    bool IsObjectPoint() const;
    // Some object on the point blocks the way (BlocksPath).
    bool IsObstaclePoint() const;
    bool IsActivatedPortalPoint() const;
    bool IsDeactivatedPortalPoint() const;
    bool IsRepairedCablewayPoint() const;
    bool IsBrokenCablewayPoint() const;

    // The obstacle rule for one object: its kind is an obstacle, a resource pile, bees, quest
    // tables, the flying ship, the ifrit, geese or a troll; or it is a q3, q4 or q17 quest
    // object still in stage 1, a burning bridge not yet in stage 5, a portal not activated or a
    // cableway not restored. State is read from the object's class; an object whose class does
    // not carry the state (a template fault) is judged by its kind alone.
    static bool BlocksPath(const BaseObject& obj);

private:
    friend class PathSearch;
    friend class PathJoint;
    // The search keeps a snapshot of joints and lengths; any change here must renew it.
    void Changed();

    int pointID_ = 0;
    engine::Vector3 pointPosition_;
    std::vector<PathJoint*> joints_;
    std::vector<engine::Ref<BaseObject>> pointObjects_;
    // The graph search that holds this point's record, and the record's index; none outside.
    PathSearch* searchOwner_ = nullptr;
    int searchSlot_ = -1;
};

// A computed route: start point first, target last. Each call that returns one makes a new one.
class PathInfo {
public:
    // Spacing of the route preview's dots, in units of route length.
    static constexpr float HEX_SIZE = 60.0f;

    std::vector<PathPointPtr> points;
    float length = 0.0f;

    PathInfo() = default;
    PathInfo(std::vector<PathPointPtr> routePoints, float routeLength)
        : points(std::move(routePoints)), length(routeLength) {}

    void CopyFrom(const PathInfo& path);
    void Clear();
    // Add, Insert and RemoveAt leave length as it is: callers that edit a route keep it themselves.
    void Add(PathPointPtr point);
    void Insert(int ind, PathPointPtr point);
    void RemoveAt(int ind);
    int Count() const { return static_cast<int>(points.size()); }
    // The point at ind, or null (with a log line) when ind is out of range.
    PathPoint* Item(int ind) const;
    // Some point of the route is an obstacle point.
    bool ContainsObstacle() const;
};

// The search record of one point, made when the point is loaded and reused by every search.
// Records are reset by a generation stamp, so a search never walks all of them: a record whose
// stamp is older than the running search reads as cleared.
struct PathPointToFind {
    // The length of an unreachable point, and of a route that does not exist.
    static constexpr float PNT_NO_WAY = 100000000.0f;

    PathPoint* prevPoint = nullptr;
    PathPoint* pathPoint = nullptr;
    float length = PNT_NO_WAY;

    void Clear() {
        prevPoint = nullptr;
        length = PNT_NO_WAY;
    }

    std::uint32_t generation = 0;  // the search that last cleared this record
    std::uint32_t queuedSeq = 0;   // order number of the record's latest place in the queue
    bool closed = false;           // closed to this search (the obstacle rule, or its exemptions)
};

// Dijkstra's search over joint lengths. Among records of equal length the one queued first is
// expanded first, and the search stops once the target is settled; both keep every route the same
// as that of a full search that re-sorts a plain open list after each expansion and never stops
// early (the behaviour the game's rules were written against), tie for tie.
class PathSearch {
public:
    PathSearch() = default;
    PathSearch(const PathSearch&) = delete;
    PathSearch& operator=(const PathSearch&) = delete;
    ~PathSearch() { Clear(); }

    // Gives the point its record (made once, reused by every search).
    void AddPoint(const PathPointPtr& point);
    void Clear();
    // The joints or positions changed: the next search takes a new snapshot of them.
    void MarkStale() { stale_ = true; }

    template <class IsClosed>
    PathInfo Find(const PathPointPtr& fromPnt, const PathPointPtr& toPnt, bool ignoreObstacles,
                  IsClosed& isClosed);

    // How many records the last search took out of its queue to expand.
    int LastExpansions() const { return lastExpansions_; }

private:
    // One joint as seen from the point whose list holds it. Normally the point is one end and the
    // arc keeps the other end and the joint's length; a joint that can never offer a neighbour
    // (both ends the point itself, or the other end outside the graph) gets no arc. A joint that
    // does not touch its point at all (only a hand-made one can) keeps both ends in a GeneralArc
    // and takes the long way.
    struct Arc {
        std::int32_t other;
        float length;
    };
    struct GeneralArc {
        std::int32_t first;
        std::int32_t second;
        float toFirst;
        float toSecond;
    };
    static constexpr std::int32_t kStray = -1;    // an end outside this graph
    static constexpr std::int32_t kMissing = -2;  // an end that is not set
    static constexpr std::int32_t kNone = -3;     // no previous point
    static constexpr std::int32_t kGeneral = -4;  // Arc::other of an arc with a GeneralArc

    // Lengths in the queue are never negative or NaN, so the bits of the float order like the
    // float; with the order number below them one integer compare gives length, then first in.
    static std::uint64_t QueueKey(float length, std::uint32_t seq) {
        std::uint32_t bits;
        std::memcpy(&bits, &length, sizeof bits);
        return (static_cast<std::uint64_t>(bits) << 32) | seq;
    }
    static std::uint32_t QueueSeq(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

    int SlotOf(const PathPoint* point) const {
        if (point == nullptr || point->searchOwner_ != this) return -1;
        return point->searchSlot_;
    }
    PathPointToFind& Touch(int slot) {
        PathPointToFind& record = pathPointsToFind_[static_cast<std::size_t>(slot)];
        if (record.generation != generation_) {
            record.generation = generation_;
            record.Clear();
        }
        return record;
    }
    void Rebuild();
    void NextGeneration();
    static void ReportStrayPoint();
    static PathInfo NoWay(const PathPointPtr& fromPnt, const PathPointPtr& toPnt);
    PathInfo Trace(const PathPointPtr& fromPnt, const PathPointPtr& toPnt, int toSlot) const;
    // Queues a record; returns its order number.
    std::uint32_t Push(int slot, float length);
    std::uint64_t Pop();
    void SiftUp(std::size_t hole, std::uint64_t key);

    std::vector<PathPointPtr> points_;
    std::vector<PathPointToFind> pathPointsToFind_;
    std::vector<std::int32_t> arcStart_;  // arcs of slot i: [arcStart_[i], arcStart_[i + 1])
    std::vector<Arc> arcs_;
    std::vector<GeneralArc> generalArcs_;  // beside arcs_, index for index; used by kGeneral arcs
    bool stale_ = true;
    std::vector<std::uint64_t> sortedPointsList_;  // the open list: a binary min-heap of keys
    std::vector<std::int32_t> queuedSlot_;         // slot by order number
    std::uint32_t generation_ = 0;
    int lastExpansions_ = 0;
};

// The level scene's walk graph. Owns its points and joints; routes refer to its points and must
// not be walked after ClearAll.
class PathGraph : public vhLocalSingletonBehaviour<PathGraph> {
public:
    PathGraph() = default;
    PathGraph(const PathGraph&) = delete;
    PathGraph& operator=(const PathGraph&) = delete;
    ~PathGraph() override;

    const std::vector<PathPointPtr>& PathPoints() const { return pathPoints_; }
    const std::vector<std::unique_ptr<PathJoint>>& PathJoints() const { return pathJoints_; }

    // The first point loaded with this id, or null.
    PathPointPtr GetPathPointById(int id) const;
    void ClearAll();

    // The level's points, then its joints, in file order. A joint that names a missing point is
    // skipped without a message; a later point with an id already loaded stays without joints,
    // since joints bind to the first point of an id.
    void LoadData(const std::vector<LDPathPoint>& path_points,
                  const std::vector<LDPathJoint>& path_joints);
    // The loader's two steps, one record each.
    PathPoint* LoadPoint(int id, float posX, float posY);
    PathJoint* LoadJoint(int id, int pointId01, int pointId02);

    // The shortest route between two points of this graph; obstacle points (IsObstaclePoint) are
    // entered only as the target, or freely with ignoreObstacles. Without a route: the two points
    // with length PNT_NO_WAY.
    PathInfo CalculatePath(const PathPointPtr& fromPnt, const PathPointPtr& toPnt,
                           bool ignoreObstacles);
    // The same with another closed-point test in place of the obstacle rule.
    template <class IsClosed>
    PathInfo CalculatePath(const PathPointPtr& fromPnt, const PathPointPtr& toPnt,
                           bool ignoreObstacles, IsClosed&& isClosed) {
        return search_.Find(fromPnt, toPnt, ignoreObstacles, isClosed);
    }

    static float CalculatePathLength(const PathInfo& path) {
        return CalculatePathLength(path.points);
    }
    static float CalculatePathLength(const std::vector<PathPointPtr>& points);

    const PathSearch& Search() const { return search_; }

private:
    std::vector<PathPointPtr> pathPoints_;
    std::vector<std::unique_ptr<PathJoint>> pathJoints_;
    std::unordered_map<int, std::size_t> firstPointById_;  // index of the first point of an id
    PathSearch search_;
};

template <class IsClosed>
PathInfo PathSearch::Find(const PathPointPtr& fromPnt, const PathPointPtr& toPnt,
                          bool ignoreObstacles, IsClosed& isClosed) {
    const int fromSlot = SlotOf(fromPnt.get());
    const int toSlot = SlotOf(toPnt.get());
    lastExpansions_ = 0;
    if (fromSlot < 0 || toSlot < 0) {
        ReportStrayPoint();
        return NoWay(fromPnt, toPnt);
    }
    if (stale_) Rebuild();

    NextGeneration();
    sortedPointsList_.clear();
    queuedSlot_.clear();
    queuedSlot_.push_back(kNone);  // order numbers start at 1
    // The start keeps its unreached length: only its own route length counts as 0. A route back
    // to the start can therefore still "improve" it, exactly as in the full search.
    // It is queued alone, so the length it is queued under does not matter.
    const bool toSelf = fromSlot == toSlot;
    {
        PathPointToFind& start = Touch(fromSlot);
        start.closed =
            !toSelf && !ignoreObstacles && isClosed(static_cast<const PathPoint&>(*fromPnt));
        start.queuedSeq = Push(fromSlot, 0.0f);
    }

    // A search to its own start can only meet the target through a joint back to it, which the
    // full search may find at any time, so that one case runs to the end.
    bool targetMet = false;
    while (!sortedPointsList_.empty()) {
        const std::uint64_t top = Pop();
        const std::int32_t currentSlot = queuedSlot_[QueueSeq(top)];
        PathPointToFind& current = pathPointsToFind_[static_cast<std::size_t>(currentSlot)];
        if (current.queuedSeq != QueueSeq(top)) continue;  // superseded by a shorter route
        if (currentSlot == toSlot && !toSelf) break;       // settled: nothing can shorten it now
        ++lastExpansions_;

        const std::int32_t prevSlot =
            current.prevPoint != nullptr ? current.prevPoint->searchSlot_ : kNone;
        const float routeLength = currentSlot == fromSlot ? 0.0f : current.length;
        const Arc* arc = arcs_.data() + arcStart_[static_cast<std::size_t>(currentSlot)];
        const Arc* const arcsEnd =
            arcs_.data() + arcStart_[static_cast<std::size_t>(currentSlot) + 1];
        for (; arc != arcsEnd; ++arc) {
            std::int32_t slot = arc->other;
            float step = arc->length;
            if (slot == kGeneral) {
                // The first end that is neither this point nor the one it came from.
                const GeneralArc& g = generalArcs_[static_cast<std::size_t>(arc - arcs_.data())];
                if (g.first != kMissing && g.first != currentSlot && g.first != prevSlot) {
                    slot = g.first;
                    step = g.toFirst;
                } else if (g.second != kMissing && g.second != currentSlot &&
                           g.second != prevSlot) {
                    slot = g.second;
                    step = g.toSecond;
                } else {
                    continue;
                }
                if (slot < 0) continue;
            }
            // The joint back to the point this one was reached from offers no neighbour. It is
            // only told apart below, where it could matter: its record never improves (its
            // length is at most this point's) except at the start, which keeps the unreached
            // length, and the start is the target only of a search to itself.
            PathPointToFind& record = pathPointsToFind_[static_cast<std::size_t>(slot)];
            if (record.generation != generation_) {
                record.generation = generation_;
                record.Clear();
                record.closed = slot != toSlot && !ignoreObstacles &&
                                isClosed(static_cast<const PathPoint&>(*record.pathPoint));
            }
            if (record.closed) continue;
            const float candidate = routeLength + step;
            if (record.length > candidate) {
                if (slot == prevSlot) continue;
                record.prevPoint = current.pathPoint;
                record.length = candidate;
                record.queuedSeq = Push(slot, candidate);
            }
            if (slot == toSlot && slot != prevSlot) {
                targetMet = true;
                break;
            }
        }
    }
    sortedPointsList_.clear();
    if (!targetMet) return NoWay(fromPnt, toPnt);
    return Trace(fromPnt, toPnt, toSlot);
}

}  // namespace game
