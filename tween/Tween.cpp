// Tween handles and the functions that make tweens.
#include "tween/Tween.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "tween/TweenManager.h"

namespace tween {

using detail::Kind;
using detail::Node;

namespace detail {

// The handles keep their constructors, slot and serial out of public reach; the free functions
// below go through this friend to build and read them.
struct HandleAccess {
    static Tween MakeTween(std::uint32_t slot, std::uint64_t serial) { return {slot, serial}; }
    static Sequence MakeSequence(std::uint32_t slot, std::uint64_t serial) {
        return {slot, serial};
    }
    static std::uint32_t Slot(const Tween& t) { return t.slot_; }
    static std::uint64_t Serial(const Tween& t) { return t.serial_; }
};

}  // namespace detail

namespace {

using detail::HandleAccess;

// Returns the node a handle names, or null. Serial 0 is the empty handle and is answered before
// the manager is asked for, so *manager then keeps what the caller put in it. A non-null result
// implies a non-null manager. The node may have ended already: it is found until Compact frees its
// slot, so callers that care must test alive.
Node* Lookup(const Tween& t, TweenManager** manager = nullptr) {
    if (HandleAccess::Serial(t) == 0) return nullptr;
    TweenManager* m = TweenManager::Get(false);
    if (manager) *manager = m;
    return m ? m->Find(HandleAccess::Slot(t), HandleAccess::Serial(t)) : nullptr;
}

// A bad duration would leave a tween that never ends or runs backwards.
double CheckedDuration(float duration, const char* what) {
    // NaN fails the first test and infinity the second. Zero passes, and such a tween lands on its
    // end value at its first advance.
    if (duration >= 0.0f && std::isfinite(duration)) return duration;
    engine::Log::Warning(std::string(what) + ": a duration of " + std::to_string(duration) +
                         " seconds is no duration; the tween ends at its first advance");
    return 0.0;
}

// Takes a node from the manager, lets fill set what its kind needs, and returns a handle to it.
// Without a manager the handle is empty, and chained setters on it do nothing.
template <class Fill>
Tween Make(Kind kind, float duration, const char* what, Fill&& fill) {
    TweenManager* m = TweenManager::Get(true);
    if (!m) return {};
    std::uint32_t slot = 0;
    Node& n = m->NewNode(kind, CheckedDuration(duration, what), slot);
    fill(n);
    return HandleAccess::MakeTween(slot, n.serial);
}

// Moves and scales differ only in what they read and write, which the manager knows by kind.
Tween OnTransform(Kind kind, engine::Ref<engine::Transform> target, engine::Vector3 to,
                  float duration, const char* what) {
    if (!target) {
        engine::Log::Error(std::string(what) + " needs a live target");
        return {};
    }
    // Capturing by reference holds because Make calls fill before it returns.
    return Make(kind, duration, what, [&](Node& n) {
        n.transform = std::move(target);
        n.to3 = to;
    });
}

// Sequence building on a handle that names no live sequence.
bool RefuseLost(Node* s) {
    // A sequence that has ended but is not freed yet passes here; the manager's own alive and
    // started tests refuse it.
    if (s && s->kind == Kind::Sequence) return false;
    engine::Log::Error("A step is not added: the handle names no sequence (made by MakeSequence)");
    return true;
}

}  // namespace

// ---- Tween ----

bool Tween::IsActive() const {
    const Node* n = Lookup(*this);
    return n && n->alive;
}

void Tween::Kill(bool complete) {
    TweenManager* m = nullptr;
    if (Lookup(*this, &m)) m->Kill(slot_, complete);
}

Tween& Tween::SetEase(Ease ease) {
    // A sequence stores the ease too, but GotoSequence never reads it.
    if (Node* n = Lookup(*this)) n->ease = ease;
    return *this;
}

Tween& Tween::SetClock(Clock clock) {
    if (Node* n = Lookup(*this)) {
        n->clock = clock;
        // DeltaOf prefers a source to the clock, so one left here would override the clock just
        // chosen.
        n->source = nullptr;
    }
    return *this;
}

Tween& Tween::SetClock(DeltaSource source) {
    // Storing an empty source would drop one set earlier and fall back to the plain clock.
    if (!source) {
        engine::Log::Warning("An empty delta source is ignored; the tween keeps its clock");
        return *this;
    }
    if (Node* n = Lookup(*this)) n->source = std::move(source);
    return *this;
}

Tween& Tween::SetLink(engine::Ref<engine::Object> link) {
    if (Node* n = Lookup(*this)) {
        // The flag tells a tween that was never linked from one whose link is gone. A link that is
        // already null therefore stops the tween at its next advance.
        n->hasLink = true;
        n->link = std::move(link);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    // May be called from within the tween's own update callback: RunCallback then keeps the new
    // function instead of putting the old one back.
    if (Node* n = Lookup(*this)) n->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Node* n = Lookup(*this)) n->onComplete = std::move(fn);
    return *this;
}

float Tween::Duration() const {
    const Node* n = Lookup(*this);
    return n ? static_cast<float>(n->duration) : 0.0f;
}

// ---- Sequence ----

Sequence& Sequence::Append(Tween step) {
    AddStep(0.0f, true, step);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween step) {
    AddStep(atSeconds, false, step);
    return *this;
}

// Both handles are checked here, the rules for joining them in the manager. The step keeps its own
// handle, so its ease and callbacks can still be set after it is added.
void Sequence::AddStep(float atSeconds, bool atEnd, const Tween& step) {
    TweenManager* m = nullptr;
    Node* s = Lookup(*this, &m);
    if (RefuseLost(s)) return;
    if (!Lookup(step)) {
        engine::Log::Error("A step is not added to a sequence: the tween is gone");
        return;
    }
    m->AddStep(slot_, atSeconds, atEnd, HandleAccess::Slot(step));
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager* m = nullptr;
    // RefuseLost returning false guarantees a live lookup, so m is set by then.
    if (Node* s = Lookup(*this, &m); !RefuseLost(s)) m->AddInterval(slot_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenManager* m = nullptr;
    if (Node* s = Lookup(*this, &m); !RefuseLost(s)) m->AddCallback(slot_, std::move(fn));
    return *this;
}

// This and the setters below repeat those of Tween only to return Sequence&, so that a chain can
// go on with Append or Insert.
Sequence& Sequence::SetClock(Clock clock) {
    Tween::SetClock(clock);
    return *this;
}
Sequence& Sequence::SetClock(DeltaSource source) {
    Tween::SetClock(std::move(source));
    return *this;
}
Sequence& Sequence::SetLink(engine::Ref<engine::Object> link) {
    Tween::SetLink(std::move(link));
    return *this;
}
Sequence& Sequence::OnUpdate(std::function<void()> fn) {
    Tween::OnUpdate(std::move(fn));
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
}

// ---- making tweens ----

Tween Move(engine::Ref<engine::Transform> target, engine::Vector3 to, float duration) {
    return OnTransform(Kind::Move, std::move(target), to, duration, "tween::Move");
}

Tween Scale(engine::Ref<engine::Transform> target, engine::Vector3 to, float duration) {
    return OnTransform(Kind::Scale, std::move(target), to, duration, "tween::Scale");
}

Tween Value(float from, float to, float duration, std::function<void(float)> setter) {
    // Apply calls the setter without testing it, so an empty one must not get into a node.
    if (!setter) {
        engine::Log::Error("tween::Value needs a setter");
        return {};
    }
    return Make(Kind::Value, duration, "tween::Value", [&](Node& n) {
        n.from = from;
        n.to = to;
        n.setter = std::move(setter);
    });
}

// Holds no target of its own: until SetLink is called, nothing stops the accessors from running
// after their owner is gone.
Tween Fade(ColorGetter get, ColorSetter set, float toAlpha, float duration) {
    if (!get || !set) {
        engine::Log::Error("tween::Fade needs a colour getter and setter");
        return {};
    }
    return Make(Kind::Color, duration, "tween::Fade", [&](Node& n) {
        n.to = toAlpha;
        n.getColor = std::move(get);
        n.setColor = std::move(set);
    });
}

Tween detail::FadeLinked(engine::Ref<engine::Object> owner, ColorGetter get, ColorSetter set,
                         float toAlpha, float duration) {
    if (!owner) {
        engine::Log::Error("tween::Fade needs a live target");
        return {};
    }
    Tween made = Fade(std::move(get), std::move(set), toAlpha, duration);
    // If Fade returned an empty handle, this does nothing and the empty handle is returned.
    made.SetLink(std::move(owner));
    return made;
}

// Starts with a duration of 0, which grows as steps are added; left empty, it ends at its first
// advance.
Sequence MakeSequence() {
    const Tween made = Make(Kind::Sequence, 0.0f, "tween::MakeSequence", [](Node&) {});
    return HandleAccess::MakeSequence(HandleAccess::Slot(made), HandleAccess::Serial(made));
}

void Init() {
    TweenManager::Get(true);
}

int ActiveCount() {
    // Asks without creating, so counting never brings a manager into being.
    const TweenManager* m = TweenManager::Get(false);
    return m ? m->ActiveCount() : 0;
}

}  // namespace tween
