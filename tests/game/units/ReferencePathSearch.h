// The shortest-route search written step by step as the game's rules describe it: every record
// reset by a loop, an open list re-sorted after each expansion, route lengths summed along the
// chain of previous points, and no early stop. Slow on purpose; the tests and the benchmark hold
// the real search (game::PathSearch) to its results, tie for tie.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "game/units/PathGraph.h"

namespace testing_paths {

class ReferencePathSearch {
public:
    struct Record {
        const game::PathPoint* prevPoint = nullptr;
        const game::PathPoint* pathPoint = nullptr;
        float length = game::PathPointToFind::PNT_NO_WAY;
        game::PathPointPtr shared;  // the same point, to hand out in routes
    };

    // The records are made once per graph, as the graph makes them at load.
    explicit ReferencePathSearch(const game::PathGraph& graph) {
        for (const game::PathPointPtr& point : graph.PathPoints()) {
            records_[point.get()] =
                Record{nullptr, point.get(), game::PathPointToFind::PNT_NO_WAY, point};
        }
    }

    template <class IsClosed>
    game::PathInfo CalculatePath(const game::PathPointPtr& fromPnt, const game::PathPointPtr& toPnt,
                                 bool ignoreObstacles, IsClosed&& isClosed) {
        // 1. A new empty result.
        game::PathInfo result;
        // 2. Reset every record.
        for (auto& entry : records_) {
            entry.second.prevPoint = nullptr;
            entry.second.length = game::PathPointToFind::PNT_NO_WAY;
        }
        // 3. The start's record opens the list.
        std::vector<Record*> open{&records_.at(fromPnt.get())};
        bool targetMet = false;
        // 4. Expand until the list is empty.
        while (!open.empty()) {
            Record* current = open.front();
            open.erase(open.begin());
            const game::PathPoint* currentPoint = current->pathPoint;
            for (const game::PathJoint* joint : currentPoint->Joints()) {
                const game::PathPoint* neighbour = nullptr;
                for (const game::PathPoint* p : joint->Points()) {
                    if (p != nullptr && p != currentPoint && p != current->prevPoint) {
                        neighbour = p;
                        break;
                    }
                }
                if (neighbour == nullptr) continue;
                const auto found = records_.find(neighbour);
                if (found == records_.end()) continue;
                if (neighbour != toPnt.get() && !ignoreObstacles && isClosed(*neighbour)) continue;
                const float candidate =
                    RouteLength(currentPoint, fromPnt.get()) +
                    game::PointDistance(currentPoint->PointPosition(), neighbour->PointPosition());
                Record& record = found->second;
                if (record.length > candidate) {
                    record.prevPoint = currentPoint;
                    record.length = candidate;
                    const auto queued = std::find(open.begin(), open.end(), &record);
                    if (queued != open.end()) open.erase(queued);
                    open.push_back(&record);
                }
                if (neighbour == toPnt.get()) {
                    targetMet = true;
                    break;
                }
            }
            // Equal lengths keep their order, so the list is first in, first out among them.
            std::stable_sort(open.begin(), open.end(), [](const Record* a, const Record* b) {
                return a->length < b->length;
            });
        }
        // 5. Walk back from the target.
        if (targetMet) {
            const Record* record = &records_.at(toPnt.get());
            std::vector<const game::PathPoint*> backwards;
            bool broken = false;
            while (record->pathPoint != fromPnt.get()) {
                if (record->prevPoint == nullptr) {
                    broken = true;  // met only with a length beyond reach
                    break;
                }
                backwards.push_back(record->pathPoint);
                record = &records_.at(record->prevPoint);
            }
            if (!broken) {
                result.points.push_back(fromPnt);
                for (auto it = backwards.rbegin(); it != backwards.rend(); ++it) {
                    result.points.push_back(records_.at(*it).shared);
                }
                result.length = game::PathGraph::CalculatePathLength(result.points);
                return result;
            }
        }
        // 6. No path.
        result.points = {fromPnt, toPnt};
        result.length = game::PathPointToFind::PNT_NO_WAY;
        return result;
    }

private:
    // The distances along the chain of previous points, summed from the start on: the same order
    // in which the length of a finished route is summed.
    float RouteLength(const game::PathPoint* point, const game::PathPoint* start) const {
        std::vector<const game::PathPoint*> chain;
        while (point != start && point != nullptr) {
            chain.push_back(point);
            point = records_.at(point).prevPoint;
        }
        float length = 0.0f;
        const game::PathPoint* previous = start;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            length += game::PointDistance(previous->PointPosition(), (*it)->PointPosition());
            previous = *it;
        }
        return length;
    }

    std::unordered_map<const game::PathPoint*, Record> records_;
};

}  // namespace testing_paths
