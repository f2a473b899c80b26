/*
 * Builds the walk graph from level records, answers what stands on a point, and carries the route
 * search's snapshot, queue and route tracing. A route request goes through CalculatePath into
 * PathSearch::Find, which calls Rebuild if the snapshot is stale, expands points in queue order
 * and lets Trace walk the records back from the target. Changes to joints or positions reach the
 * search through the point's searchOwner_ and only mark it stale, so many edits cost one rebuild.
 * The objects on a point are read during the search itself, so an obstacle that comes or goes
 * needs no rebuild. Points have to be loaded before the joints that name them.
 */
#include "game/units/PathGraph.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "game/objects/BaseObject.h"
#include "game/objects/Cableway.h"
#include "game/objects/Portal.h"
#include "game/objects/QuestObject.h"

namespace game {

// Marks the search stale for the old ends as well as the new ones, since both may have arcs built
// from this joint. It does not enter the joint in the points' own lists; LoadJoint does that with
// AddJoint.
void PathJoint::AddPoints(PathPoint* first, PathPoint* second) {
    for (PathPoint* p : points_) {
        if (p != nullptr) p->Changed();
    }
    points_ = {first, second};
    for (PathPoint* p : points_) {
        if (p != nullptr) p->Changed();
    }
}

void PathPoint::Changed() {
    // A point outside a graph has no owner, so it can be moved freely at no cost to a search.
    if (searchOwner_ != nullptr) searchOwner_->MarkStale();
}

void PathPoint::SetPointPosition(const engine::Vector3& position) {
    pointPosition_ = position;
    Changed();
}

void PathPoint::AddJoint(PathJoint* joint) {
    if (joint == nullptr) return;
    // Duplicates are kept: a joint loaded with the same point at both ends is listed twice here,
    // and DelJoint takes one entry per call.
    joints_.push_back(joint);
    Changed();
}

void PathPoint::DelJoint(PathJoint* joint) {
    const auto it = std::find(joints_.begin(), joints_.end(), joint);
    if (it == joints_.end()) return;
    joints_.erase(it);
    Changed();
}

void PathPoint::SetPointObjects(std::vector<engine::Ref<BaseObject>> objects) {
    // No Changed call is needed: the snapshot holds joints and distances, not objects.
    pointObjects_ = std::move(objects);
}

bool PathPoint::ContainsObject(const BaseObject* obj) const {
    return std::any_of(pointObjects_.begin(), pointObjects_.end(),
                       [obj](const engine::Ref<BaseObject>& ref) { return ref.Get() == obj; });
}

void PathPoint::AddPointObject(BaseObject* obj) {
    if (obj == nullptr) return;
    // Entries of objects gone since are dropped on the way, so the list does not grow with
    // every figure that ever passed.
    std::erase_if(pointObjects_, [](const engine::Ref<BaseObject>& ref) { return !ref; });
    // An object added twice has two entries; RemovePointObject takes both away.
    pointObjects_.emplace_back(obj);
}

void PathPoint::RemovePointObject(const BaseObject* obj) {
    std::erase_if(pointObjects_, [obj](const engine::Ref<BaseObject>& ref) {
        const BaseObject* o = ref.Get();
        return o == nullptr || o == obj;
    });
}

namespace {

template <class Test>
bool AnyObject(const std::vector<engine::Ref<BaseObject>>& objects, Test test) {
    for (const engine::Ref<BaseObject>& ref : objects) {
        if (const BaseObject* obj = ref.Get(); obj && test(*obj)) return true;
    }
    return false;
}

// The state of a portal, cableway or quest object; none when the object's class lacks it.
template <class T>
const T* As(const BaseObject& obj) {
    return dynamic_cast<const T*>(&obj);
}

// Some object of the kind, of class T, has the flag set as wanted.
template <class T>
bool AnyWithFlag(const std::vector<engine::Ref<BaseObject>>& objects,
                 bool (BaseObject::*kind)() const, bool T::*flag, bool wanted) {
    return AnyObject(objects, [&](const BaseObject& obj) {
        // An object that fails the kind test or the cast matches neither wanted value, so it
        // counts neither as activated nor as deactivated. With one portal of each state on a
        // point, both portal queries are true.
        const T* typed = (obj.*kind)() ? As<T>(obj) : nullptr;
        return typed && typed->*flag == wanted;
    });
}

}  // namespace

// A state check that does not block falls through to the next one, so an object is let pass only
// after all the kinds have been tried.
bool PathPoint::BlocksPath(const BaseObject& obj) {
    using State = QuestObject::State;
    if (obj.IsObstacle() || obj.IsResource() || obj.IsObst_Bees() || obj.IsQuest_tables() ||
        obj.IsFlyship() || obj.IsObst_Ifrit()) {
        return true;
    }
    if (obj.IsObj_uniqobjquest_q4() || obj.IsObj_uniqobjquest_q3() ||
        obj.IsObj_uniqobjquest_q17()) {
        const auto* quest = As<QuestObject>(obj);
        // Here stage1 is the one blocking state, while for the bridges below stage5 is the one
        // open state: a bridge in stage1 through stage4 blocks.
        if (quest && quest->state == State::stage1) return true;
    }
    if (obj.IsObj_BridgeBurning01() || obj.IsObj_BridgeBurning02()) {
        const auto* quest = As<QuestObject>(obj);
        if (quest && quest->state != State::stage5) return true;
    }
    if (obj.IsObst_Geese()) return true;
    if (obj.IsPortal()) {
        const auto* portal = As<Portal>(obj);
        if (portal && !portal->isActivated) return true;
    }
    if (obj.IsCableway()) {
        const auto* station = As<Cableway>(obj);
        if (station && !station->isRestore) return true;
    }
    return obj.IsTroll();
}

bool PathPoint::IsObjectPoint() const {
    // Accepting any live object is not the same as a non-empty list, which may hold only entries
    // of destroyed objects.
    return AnyObject(pointObjects_, [](const BaseObject&) { return true; });
}

bool PathPoint::IsObstaclePoint() const {
    return AnyObject(pointObjects_, &PathPoint::BlocksPath);
}

bool PathPoint::IsActivatedPortalPoint() const {
    return AnyWithFlag(pointObjects_, &BaseObject::IsPortal, &Portal::isActivated, true);
}

bool PathPoint::IsDeactivatedPortalPoint() const {
    return AnyWithFlag(pointObjects_, &BaseObject::IsPortal, &Portal::isActivated, false);
}

bool PathPoint::IsRepairedCablewayPoint() const {
    return AnyWithFlag(pointObjects_, &BaseObject::IsCableway, &Cableway::isRestore, true);
}

bool PathPoint::IsBrokenCablewayPoint() const {
    return AnyWithFlag(pointObjects_, &BaseObject::IsCableway, &Cableway::isRestore, false);
}

void PathInfo::CopyFrom(const PathInfo& path) {
    if (&path == this) return;
    // Copies the pointers, so both routes share the same points and moving a point shows in both.
    points = path.points;
    length = path.length;
}

void PathInfo::Clear() {
    points.clear();
    length = 0.0f;
}

void PathInfo::Add(PathPointPtr point) {
    points.push_back(std::move(point));
}

void PathInfo::Insert(int ind, PathPointPtr point) {
    // An index equal to Count() is allowed and appends; RemoveAt and Item reject it.
    if (ind < 0 || ind > Count()) {
        engine::Log::Error("PathInfo.Insert: index " + std::to_string(ind) + " out of range");
        return;
    }
    points.insert(points.begin() + ind, std::move(point));
}

void PathInfo::RemoveAt(int ind) {
    if (ind < 0 || ind >= Count()) {
        engine::Log::Error("PathInfo.RemoveAt: index " + std::to_string(ind) + " out of range");
        return;
    }
    points.erase(points.begin() + ind);
}

PathPoint* PathInfo::Item(int ind) const {
    if (ind < 0 || ind >= Count()) {
        engine::Log::Error("PathInfo.Item: index " + std::to_string(ind) + " out of range");
        return nullptr;
    }
    return points[static_cast<std::size_t>(ind)].get();
}

bool PathInfo::ContainsObstacle() const {
    return std::any_of(points.begin(), points.end(),
                       [](const PathPointPtr& p) { return p && p->IsObstaclePoint(); });
}

void PathSearch::AddPoint(const PathPointPtr& point) {
    point->searchOwner_ = this;
    // The slot is the point's index in points_ and in pathPointsToFind_ alike, so the two lists
    // must grow together. A new record has stamp 0, which no running search uses, so its first
    // touch resets it.
    point->searchSlot_ = static_cast<int>(points_.size());
    points_.push_back(point);
    PathPointToFind record;
    record.pathPoint = point.get();
    pathPointsToFind_.push_back(record);
    stale_ = true;
}

void PathSearch::Clear() {
    for (const PathPointPtr& point : points_) {
        // Routes may keep a point alive after the search is gone; without this reset a later
        // change to the point would call MarkStale through a dead pointer.
        point->searchOwner_ = nullptr;
        point->searchSlot_ = -1;
    }
    points_.clear();
    pathPointsToFind_.clear();
    sortedPointsList_.clear();
    arcStart_.clear();
    arcs_.clear();
    generalArcs_.clear();
    stale_ = true;
}

void PathSearch::Rebuild() {
    // One entry more than there are points, so the last slot also has an end. With 2, 0 and 1 arcs
    // on three points the array becomes 0, 2, 2, 3, and slot 1 reads as the empty range 2 to 2.
    arcStart_.assign(points_.size() + 1, 0);
    arcs_.clear();
    generalArcs_.clear();
    // Tells an unset end from one outside the graph: for a general arc Find passes over an unset
    // end and tries the second, but a stray end it picks ends the try without a neighbour.
    auto end = [this](const PathPoint* p) {
        if (p == nullptr) return kMissing;
        const int slot = SlotOf(p);
        return slot < 0 ? kStray : slot;
    };
    for (std::size_t i = 0; i < points_.size(); ++i) {
        arcStart_[i] = static_cast<std::int32_t>(arcs_.size());
        const auto self = static_cast<std::int32_t>(i);
        const PathPoint& owner = *points_[i];
        // Arcs keep the order of the point's joint list. That order decides which of two equally
        // long neighbours is queued first, and so which route wins a tie.
        for (const PathJoint* joint : owner.joints_) {
            const auto& ends = joint->Points();
            GeneralArc g{end(ends[0]), end(ends[1]), 0.0f, 0.0f};
            if (ends[0] != nullptr)
                g.toFirst = PointDistance(owner.pointPosition_, ends[0]->pointPosition_);
            if (ends[1] != nullptr)
                g.toSecond = PointDistance(owner.pointPosition_, ends[1]->pointPosition_);
            Arc arc{kGeneral, 0.0f};
            if (g.first == self || g.second == self) {
                // Seen from one of its ends the joint offers its other end, unless that is
                // missing, outside the graph or this point again.
                const bool firstIsSelf = g.first == self;
                // For a joint between slots 3 and 7 seen from 3, other is 7 and the arc takes
                // toSecond; seen from 7, other is 3 and it takes toFirst.
                const std::int32_t other = firstIsSelf ? g.second : g.first;
                if (other < 0 || other == self) continue;
                arc = Arc{other, firstIsSelf ? g.toSecond : g.toFirst};
            }
            // Both lists are pushed together, and the skip above leaves out both, because Find
            // looks up a general arc by its index in arcs_.
            arcs_.push_back(arc);
            generalArcs_.push_back(g);
        }
    }
    arcStart_[points_.size()] = static_cast<std::int32_t>(arcs_.size());
    stale_ = false;
}

void PathSearch::NextGeneration() {
    // Stamp 0 is reserved for records no search has touched, so the counter must never rest on it.
    if (++generation_ != 0) return;
    // The stamp wrapped: clear every record once so no old stamp can match again.
    for (PathPointToFind& record : pathPointsToFind_) {
        record.Clear();
        record.generation = 0;
    }
    generation_ = 1;
}

std::uint32_t PathSearch::Push(int slot, float length) {
    // The order number is the slot's index in queuedSlot_. A point queued again gets a new number
    // while its old key stays in the heap; Find drops that key when it surfaces, as the record's
    // queuedSeq no longer matches.
    const auto seq = static_cast<std::uint32_t>(queuedSlot_.size());
    queuedSlot_.push_back(slot);
    const std::uint64_t key = QueueKey(length, seq);
    sortedPointsList_.push_back(key);
    SiftUp(sortedPointsList_.size() - 1, key);
    return seq;
}

// Bottom-up: the hole left at the root goes down to a leaf along the smaller children, then the
// last key climbs back from there, usually a step or two. That trades the sift's unpredictable
// early exit for a loop whose length the processor can foresee.
std::uint64_t PathSearch::Pop() {
    // The heap must not be empty. The pointer stays good past pop_back, which does not reallocate.
    std::uint64_t* const heap = sortedPointsList_.data();
    const std::uint64_t top = heap[0];
    const std::uint64_t last = sortedPointsList_.back();
    sortedPointsList_.pop_back();
    const std::size_t size = sortedPointsList_.size();
    if (size == 0) return top;
    std::size_t hole = 0;
    std::size_t child = 2;
    for (; child < size; child = 2 * hole + 2) {
        // child starts as the right child and steps back to the left one when that is smaller. The
        // loop condition ensures both exist.
        child -= static_cast<std::size_t>(heap[child - 1] < heap[child]);
        heap[hole] = heap[child];
        hole = child;
    }
    // The hole has a left child only, the last element. With 4 keys left and the hole at 1, child
    // is 4, so the key at index 3 moves up.
    if (child == size) {
        heap[hole] = heap[size - 1];
        hole = size - 1;
    }
    SiftUp(hole, last);
    return top;
}

// The old content of the hole is ignored, and key is written once, at its final place.
void PathSearch::SiftUp(std::size_t hole, std::uint64_t key) {
    std::uint64_t* const heap = sortedPointsList_.data();
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (heap[parent] <= key) break;
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = key;
}

void PathSearch::ReportStrayPoint() {
    engine::Log::Error("PathGraph.CalculatePath: a route end that is not in the graph");
}

PathInfo PathSearch::NoWay(const PathPointPtr& fromPnt, const PathPointPtr& toPnt) {
    PathInfo result;
    // The result still has two entries, which may be null if the caller passed null, so a missing
    // route is told by its length and not by Count().
    result.points = {fromPnt, toPnt};
    result.length = PathPointToFind::PNT_NO_WAY;
    return result;
}

// Reads the records the search has just written, so it must run before the next search resets
// them. If start and target are the same point the loop does not run, and the route is that one
// point with length 0.
PathInfo PathSearch::Trace(const PathPointPtr& fromPnt, const PathPointPtr& toPnt,
                           int toSlot) const {
    PathInfo result;
    const PathPointToFind* record = &pathPointsToFind_[static_cast<std::size_t>(toSlot)];
    // A chain is never longer than the graph; the bound only guards against a broken record.
    std::size_t steps = 0;
    while (record->pathPoint != fromPnt.get()) {
        if (record->prevPoint == nullptr || ++steps > points_.size()) {
            // Met only with a length beyond reach: there is no usable route.
            return NoWay(fromPnt, toPnt);
        }
        // Goes through the slot to get the shared pointer, so the route keeps its points alive.
        result.points.push_back(points_[static_cast<std::size_t>(record->pathPoint->searchSlot_)]);
        record = &pathPointsToFind_[static_cast<std::size_t>(record->prevPoint->searchSlot_)];
    }
    result.points.push_back(fromPnt);
    std::reverse(result.points.begin(), result.points.end());
    result.length = PathGraph::CalculatePathLength(result.points);
    return result;
}

PathGraph::~PathGraph() {
    ClearAll();
}

PathPointPtr PathGraph::GetPathPointById(int id) const {
    const auto it = firstPointById_.find(id);
    if (it == firstPointById_.end()) return nullptr;
    return pathPoints_[it->second];
}

void PathGraph::ClearAll() {
    // Routes handed out earlier may keep old points alive; cut them off from the joints that
    // die here so nothing can walk into freed memory.
    search_.Clear();
    // The search is cleared first, so these removals find no owner to notify. Each DelJoint
    // shortens the list by one, even for a joint listed twice, so the loop ends. The joints are
    // freed only after no point lists them.
    for (const PathPointPtr& point : pathPoints_) {
        while (!point->Joints().empty()) point->DelJoint(point->Joints().back());
    }
    pathPoints_.clear();
    pathJoints_.clear();
    firstPointById_.clear();
}

// Adds to what is already loaded; a fresh level needs ClearAll first.
void PathGraph::LoadData(const std::vector<LDPathPoint>& path_points,
                         const std::vector<LDPathJoint>& path_joints) {
    for (const LDPathPoint& p : path_points) LoadPoint(p.id, p.pos_x, p.pos_y);
    for (const LDPathJoint& j : path_joints) LoadJoint(j.id, j.point_id01, j.point_id02);
}

PathInfo PathGraph::CalculatePath(const PathPointPtr& fromPnt, const PathPointPtr& toPnt,
                                  bool ignoreObstacles) {
    // Find asks this at most once per point and search, and keeps the answer in the record. It is
    // a named variable because Find takes the test by non-const reference.
    auto obstacle = [](const PathPoint& p) { return p.IsObstaclePoint(); };
    return search_.Find(fromPnt, toPnt, ignoreObstacles, obstacle);
}

PathPoint* PathGraph::LoadPoint(int id, float posX, float posY) {
    auto point = std::make_shared<PathPoint>(id, engine::Vector3{posX, posY, 0.0f});
    // The index is taken before the push below, so it is the new point's own. emplace leaves an id
    // that is already present untouched.
    firstPointById_.emplace(id, pathPoints_.size());
    search_.AddPoint(point);
    pathPoints_.push_back(point);
    return point.get();
}

PathJoint* PathGraph::LoadJoint(int id, int pointId01, int pointId02) {
    const PathPointPtr first = GetPathPointById(pointId01);
    const PathPointPtr second = GetPathPointById(pointId02);
    if (!first || !second) return nullptr;
    auto joint = std::make_unique<PathJoint>();
    joint->SetJointID(id);
    joint->AddPoints(first.get(), second.get());
    first->AddJoint(joint.get());
    second->AddJoint(joint.get());
    // Growing the vector moves the owning pointers, not the joints, so the raw pointers in the
    // points' lists stay valid.
    pathJoints_.push_back(std::move(joint));
    return pathJoints_.back().get();
}

float PathGraph::CalculatePathLength(const std::vector<PathPointPtr>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A null entry drops both steps that touch it, and the gap is not bridged. For points at
        // (0,0), (30,40) and (30,100) the sum is 50 + 60 = 110; with the middle one null it is 0.
        if (!points[i - 1] || !points[i]) continue;
        length += PointDistance(points[i - 1]->PointPosition(), points[i]->PointPosition());
    }
    return length;
}

}  // namespace game
