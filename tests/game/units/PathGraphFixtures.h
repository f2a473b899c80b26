// Graph makers shared by the path tests and the path-search benchmark: level-like records of
// points and joints, loaded into a graph the way the level loader loads them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "game/units/PathGraph.h"

namespace testing_paths {

struct PointRecord {
    int id;
    float x;
    float y;
};
struct JointRecord {
    int id;
    int a;
    int b;
};

struct GraphRecords {
    std::vector<PointRecord> points;
    std::vector<JointRecord> joints;

    int AddPoint(float x, float y) {
        const int id = static_cast<int>(points.size()) + 1;
        points.push_back({id, x, y});
        return id;
    }
    void AddJoint(int a, int b) { joints.push_back({static_cast<int>(joints.size()) + 1, a, b}); }
};

inline void Load(game::PathGraph& graph, const GraphRecords& records) {
    for (const PointRecord& p : records.points) graph.LoadPoint(p.id, p.x, p.y);
    for (const JointRecord& j : records.joints) graph.LoadJoint(j.id, j.a, j.b);
}

// w x h points `spacing` apart, ids 1.. row by row; joints to the right and upward neighbours,
// and with `diagonals` also both diagonals, so that many routes tie exactly or nearly.
inline GraphRecords Grid(int w, int h, float spacing, bool diagonals) {
    GraphRecords r;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) r.AddPoint(x * spacing, y * spacing);
    }
    auto id = [w](int x, int y) { return y * w + x + 1; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x + 1 < w) r.AddJoint(id(x, y), id(x + 1, y));
            if (y + 1 < h) r.AddJoint(id(x, y), id(x, y + 1));
            if (diagonals && x + 1 < w && y + 1 < h) {
                r.AddJoint(id(x, y), id(x + 1, y + 1));
                r.AddJoint(id(x + 1, y), id(x, y + 1));
            }
        }
    }
    return r;
}

// A level-like graph of n points on a jittered grid, about `jointsPerPoint` joints touching each
// point: a random spanning tree over grid neighbours keeps it connected, then random grid
// neighbours are joined until the joint count is reached.
inline GraphRecords LevelLike(int n, float jointsPerPoint, float jitter) {
    GraphRecords r;
    const int w = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    for (int i = 0; i < n; ++i) {
        const float x = (i % w) * 100.0f + engine::Random::Range(-jitter, jitter);
        const float y = (i / w) * 100.0f + engine::Random::Range(-jitter, jitter);
        r.AddPoint(x, y);
    }
    std::vector<std::pair<int, int>> candidates;
    for (int i = 0; i < n; ++i) {
        if ((i % w) + 1 < w && i + 1 < n) candidates.push_back({i, i + 1});
        if (i + w < n) candidates.push_back({i, i + w});
        if ((i % w) + 1 < w && i + w + 1 < n) candidates.push_back({i, i + w + 1});
    }
    for (std::size_t i = candidates.size(); i > 1; --i) {
        std::swap(candidates[i - 1], candidates[engine::Random::Range(0, static_cast<int>(i))]);
    }
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    const int wanted = static_cast<int>(n * jointsPerPoint / 2.0f);
    std::vector<bool> used(candidates.size(), false);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const int a = root(candidates[i].first), b = root(candidates[i].second);
        if (a == b) continue;
        parent[a] = b;
        used[i] = true;
        r.AddJoint(candidates[i].first + 1, candidates[i].second + 1);
    }
    for (std::size_t i = 0; i < candidates.size() && static_cast<int>(r.joints.size()) < wanted;
         ++i) {
        if (used[i]) continue;
        r.AddJoint(candidates[i].first + 1, candidates[i].second + 1);
    }
    return r;
}

// Shuffles the joints' file order and flips some joints' ends, so joint lists come in every order.
inline void ShuffleJoints(GraphRecords& r) {
    for (std::size_t i = r.joints.size(); i > 1; --i) {
        std::swap(r.joints[i - 1], r.joints[engine::Random::Range(0, static_cast<int>(i))]);
    }
    for (JointRecord& j : r.joints) {
        if (engine::Random::Range(0, 2) == 1) std::swap(j.a, j.b);
    }
}

// The damage real level files carry: points repeating an id, joints to missing ids, joints from
// a point to itself and joints given twice.
inline void AddDamage(GraphRecords& r, int count) {
    const int n = static_cast<int>(r.points.size());
    if (n == 0) return;
    for (int k = 0; k < count; ++k) {
        const PointRecord& p = r.points[engine::Random::Range(0, n)];
        switch (engine::Random::Range(0, 4)) {
            case 0:
                r.points.push_back({p.id, p.x + 10.0f, p.y - 10.0f});
                break;
            case 1:
                r.AddJoint(p.id, 100000 + k);
                break;
            case 2:
                r.AddJoint(p.id, p.id);
                break;
            default:
                if (!r.joints.empty()) {
                    const JointRecord j =
                        r.joints[engine::Random::Range(0, static_cast<int>(r.joints.size()))];
                    r.AddJoint(j.b, j.a);
                }
                break;
        }
    }
}

// A closed-point test over a fixed set of points.
struct ClosedSet {
    std::set<const game::PathPoint*> closed;
    bool operator()(const game::PathPoint& p) const { return closed.count(&p) != 0; }
};

inline ClosedSet RandomClosed(const game::PathGraph& graph, float share) {
    ClosedSet set;
    for (const game::PathPointPtr& p : graph.PathPoints()) {
        if (engine::Random::Value() < share) set.closed.insert(p.get());
    }
    return set;
}

// The same test as a flag per point id, about as cheap as the game's look at an empty object
// list; for graphs whose ids are 1..n without repeats.
struct ClosedById {
    std::vector<char> closed;
    explicit ClosedById(const ClosedSet& set) {
        for (const game::PathPoint* p : set.closed) {
            if (p->PointID() >= static_cast<int>(closed.size())) closed.resize(p->PointID() + 1, 0);
            closed[static_cast<std::size_t>(p->PointID())] = 1;
        }
    }
    bool operator()(const game::PathPoint& p) const {
        return p.PointID() >= 0 && p.PointID() < static_cast<int>(closed.size()) &&
               closed[static_cast<std::size_t>(p.PointID())] != 0;
    }
};

inline const game::PathPointPtr& RandomPoint(const game::PathGraph& graph) {
    const auto& points = graph.PathPoints();
    return points[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(points.size())))];
}

}  // namespace testing_paths
