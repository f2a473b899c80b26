// The one behaviour that advances every tween of an engine run, and the tweens' storage.
// Game code uses tween/Tween.h; this header is for the library and its tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace tween {

namespace detail {

enum class Kind : std::uint8_t { Move, Scale, Value, Color, Sequence };

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

// One step of a sequence: a tween (child) or a callback.
struct Item {
    double time = 0.0;
    std::uint32_t child = kNoSlot;
    std::function<void()> callback;
    bool done = false;
};

struct Node {
    std::uint64_t serial = 0;  // 0 while the slot is free
    Kind kind = Kind::Value;
    bool alive = false;    // made, not ended, not killed
    bool started = false;  // has advanced at least once (its start value is read)
    int createdFrame = 0;
    std::uint32_t parent = kNoSlot;  // the sequence holding it

    double duration = 0.0;
    double elapsed = 0.0;
    Ease ease = Ease::Linear;
    Clock clock = Clock::Engine;
    DeltaSource source;  // overrides clock when set

    bool hasLink = false;
    engine::Ref<engine::Object> link;

    engine::Ref<engine::Transform> transform;  // Move, Scale
    engine::Vector3 from3, to3;
    float from = 0.0f, to = 0.0f;  // Value; Color: alpha
    std::function<void(float)> setter;
    ColorGetter getColor;
    ColorSetter setColor;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Item> items;  // Sequence
};

}  // namespace detail

class TweenManager final : public engine::Behaviour {
public:
    // The manager of the running engine; made (on a kept root object) when create is set.
    // Null without a running engine.
    static TweenManager* Get(bool create);

    // A new tween of kind; its serial tells the handle apart from the slot's later tenants.
    detail::Node& NewNode(detail::Kind kind, double duration, std::uint32_t& slot);
    // The live or ended node the handle names, or null once its slot was reused or freed.
    detail::Node* Find(std::uint32_t slot, std::uint64_t serial);

    void Kill(std::uint32_t slot, bool complete);
    bool AddStep(std::uint32_t sequence, double atSeconds, bool atEnd, std::uint32_t child);
    bool AddCallback(std::uint32_t sequence, std::function<void()> fn);
    bool AddInterval(std::uint32_t sequence, double seconds);
    int ActiveCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    detail::Node* At(std::uint32_t slot) const {
        return slot < nodes_.size() ? nodes_[slot].get() : nullptr;
    }
    double DeltaOf(detail::Node& n);
    bool LinkLost(const detail::Node& n) const;
    // Moves the node to `elapsed` seconds from its start, running what falls in between.
    void Goto(std::uint32_t slot, double elapsed);
    void GotoLeaf(detail::Node& n, double elapsed);
    void GotoSequence(std::uint32_t slot, double elapsed);
    void Begin(detail::Node& n);
    void Apply(detail::Node& n, float eased, bool atEnd);
    void Finish(detail::Node& n);
    void MarkKilled(detail::Node& n);
    void Free(std::uint32_t slot);
    // Ends an advance; the outermost one clears a manager destroyed meanwhile.
    void Leave();
    void Compact();
    void Clear();

    std::vector<std::unique_ptr<detail::Node>> nodes_;  // stable while callbacks run
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;  // tweens advanced on their own, in creation order
    std::vector<std::uint32_t> ended_;  // scratch of Compact
    float lastReal_ = 0.0f;
    float realDelta_ = 0.0f;
    int depth_ = 0;  // advances under way (callbacks may start one inside another)
    bool abandoned_ = false;
};

}  // namespace tween
