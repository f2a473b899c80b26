// Tweens: moves, scales, fades and plain values eased over time, sequences of them with
// callbacks, each on the clock its caller names.
//
//   tween::Move(camera->transform(), target, 0.9f).SetEase(tween::Ease::OutQuint)
//       .OnUpdate([this] { MoveCamera({}); });
//
// Timing. A tween advances once per frame, in the tween manager's Update, starting in the frame
// after the one it was made in (so a tween made from any hook or callback of frame N first moves
// in frame N + 1, whatever the update order). It reads its start value (position, scale, alpha)
// when it first advances, not when it is made. A routine that waits a tween's duration from the
// frame it made the tween resumes in the frame the tween ends, after it has ended.
//
// Lifetime. A move, scale or fade holds its target by handle; once the target is destroyed the
// tween stops where it is, without its completion callback, and so does a sequence holding it.
// SetLink ties any tween to an object the same way (a value tween to the camera it zooms).
// Handles are small values; a handle whose tween has ended reads as inactive and ignores calls.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "tween/Ease.h"

namespace tween {

// The clocks a tween can run on.
enum class Clock {
    // The engine's frame time (the default); a stalled frame counts as at most
    // engine::Time::maximumDeltaTime.
    Engine,
    // Real seconds between frames, stalls included.
    Real,
};

// Seconds of this frame on a clock of the caller's (the game passes its game or interface frame
// time, so a paused game freezes the tweens on it). Called once per frame for each tween on it;
// a negative or NaN answer counts as 0.
using DeltaSource = std::function<float()>;

using ColorGetter = std::function<engine::Color()>;
using ColorSetter = std::function<void(engine::Color)>;

namespace detail {
struct HandleAccess;
}

class Tween {
public:
    Tween() = default;

    // Made and neither ended nor killed.
    bool IsActive() const;
    // Stops the tween where it is, without its completion callback. With complete, the rest
    // of it runs at once first: it lands on its end value and its callbacks run (a sequence
    // runs all its remaining steps and callbacks in order). A tween inside a sequence is
    // stopped through its sequence.
    void Kill(bool complete = false);

    // Linear unless set. Sequences are not eased; their steps are.
    Tween& SetEase(Ease ease);
    // The engine clock unless set. Inside a sequence the sequence's clock counts.
    Tween& SetClock(Clock clock);
    Tween& SetClock(DeltaSource source);
    // Stops the tween, without completing it, once link is destroyed.
    Tween& SetLink(engine::Ref<engine::Object> link);
    // After every advance, the last one included.
    Tween& OnUpdate(std::function<void()> fn);
    // Once, after the last advance's OnUpdate.
    Tween& OnComplete(std::function<void()> fn);

    // Seconds from start to end (a sequence's grows as steps are added).
    float Duration() const;

    bool operator==(const Tween&) const = default;

protected:
    friend struct detail::HandleAccess;
    Tween(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}

    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

// Steps placed on a time line. Steps starting at the same time run in the order they were
// added; a frame that passes several start times runs them in time order. Steps are added
// before the sequence first advances; a tween goes into one sequence only, before it has
// advanced on its own, and sequences do not nest.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the sequence's current end.
    Sequence& Append(Tween step);
    // At atSeconds from the sequence's start; the end moves out when the step ends later.
    Sequence& Insert(float atSeconds, Tween step);
    // Moves the end out by seconds.
    Sequence& AppendInterval(float seconds);
    // Calls fn when the sequence reaches its current end.
    Sequence& AppendCallback(std::function<void()> fn);

    Sequence& SetClock(Clock clock);
    Sequence& SetClock(DeltaSource source);
    Sequence& SetLink(engine::Ref<engine::Object> link);
    Sequence& OnUpdate(std::function<void()> fn);
    Sequence& OnComplete(std::function<void()> fn);

private:
    friend struct detail::HandleAccess;
    Sequence(std::uint32_t slot, std::uint64_t serial) : Tween(slot, serial) {}
    void AddStep(float atSeconds, bool atEnd, const Tween& step);
};

// Moves the target's world position to `to`.
Tween Move(engine::Ref<engine::Transform> target, engine::Vector3 to, float duration);
// Scales the target's local scale to `to`.
Tween Scale(engine::Ref<engine::Transform> target, engine::Vector3 to, float duration);
// Hands the setter the eased value from `from` to `to` at every advance.
Tween Value(float from, float to, float duration, std::function<void(float)> setter);
// Eases the alpha read through get to `toAlpha`, keeping the colour's other channels as they
// are at each advance. Tie it to its owner with SetLink.
Tween Fade(ColorGetter get, ColorSetter set, float toAlpha, float duration);

// Anything with the colour accessors of the toolkit's sprites and text meshes.
template <class T>
concept ColorTarget = std::derived_from<T, engine::Object> && requires(T& t, engine::Color c) {
    { t.color() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};

template <ColorTarget T>
Tween Fade(engine::Ref<T> target, float toAlpha, float duration);
template <ColorTarget T>
Tween Fade(T* target, float toAlpha, float duration) {
    return Fade(engine::Ref<T>(target), toAlpha, duration);
}

Sequence MakeSequence();

// Makes the tween manager of this engine run now, so it updates before the objects made after
// it; tweens make it on demand otherwise. It lives on a root object "TweenManager" kept across
// scene loads.
void Init();
// Tweens and sequences not yet ended or killed, steps inside sequences not counted.
int ActiveCount();

namespace detail {
// A fade whose target was given by handle: it stops when the target goes.
Tween FadeLinked(engine::Ref<engine::Object> owner, ColorGetter get, ColorSetter set, float toAlpha,
                 float duration);
}  // namespace detail

template <ColorTarget T>
Tween Fade(engine::Ref<T> target, float toAlpha, float duration) {
    // The accessors run only while the link still reads as live.
    return detail::FadeLinked(
        engine::Ref<engine::Object>(target), [target] { return target->color(); },
        [target](engine::Color c) { target->SetColor(c); }, toAlpha, duration);
}

}  // namespace tween
