// The tween manager: storage, the per-frame advance and the sequence time line.
#include "tween/TweenManager.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace tween {

using detail::Item;
using detail::Kind;
using detail::kNoSlot;
using detail::Node;

namespace {

// Frame times are floats summed in doubles: three frames of 0.1 s must end a 0.3 s tween.
constexpr double kTimeEpsilon = 1e-5;

// The manager of engine run g_run. Get drops it when the run id changes.
engine::Ref<TweenManager> g_manager;
std::uint64_t g_run = 0;
// Serials never repeat in a process, so a handle kept from an earlier engine run never names a
// tween of a later one.
std::uint64_t g_serial = 0;

// Callbacks run through here: one may replace itself, kill its tween or make new tweens.
void RunCallback(std::function<void()>& slot) {
    // The function is moved out before the call, so a callback that assigns to its own slot does
    // not destroy the function being run. Afterwards it goes back only if the slot is still empty;
    // otherwise the replacement stays.
    if (!slot) return;
    auto fn = std::move(slot);
    // A moved-from std::function may still hold something, so it is emptied for the test after the
    // call to mean anything.
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

}  // namespace

// Returns the manager of the current engine run, making it only when asked to. Null means no
// running engine, no manager yet, or a failed creation.
TweenManager* TweenManager::Get(bool create) {
    if (!engine::Engine::Current()) {
        if (create) engine::Log::Error("Tweens need a running engine");
        return nullptr;
    }
    if (g_run != engine::Engine::RunId()) {
        g_run = engine::Engine::RunId();
        g_manager.Reset();
    }
    if (TweenManager* live = g_manager.Get()) return live;
    if (!create) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("TweenManager");
    if (!go) return nullptr;
    TweenManager* made = go->AddComponent<TweenManager>();
    if (!made) return nullptr;
    engine::DontDestroyOnLoad(go);
    // Starts the real clock now, so the first real delta does not reach back to before the manager
    // existed.
    made->lastReal_ = engine::Time::realtimeSinceStartup();
    g_manager = made;
    return made;
}

// Reuses a freed slot or adds one. Only the fields set here are reset; callbacks, references and
// items were emptied by Free. Nodes sit behind unique_ptr, so a Node reference held up the stack
// survives nodes_ growing.
Node& TweenManager::NewNode(Kind kind, double duration, std::uint32_t& slot) {
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(std::make_unique<Node>());
    }
    Node& n = *nodes_[slot];
    n.serial = ++g_serial;
    n.kind = kind;
    n.alive = true;
    n.started = false;
    n.createdFrame = engine::Time::frameCount();
    n.parent = kNoSlot;
    n.duration = duration;
    n.elapsed = 0.0;
    n.ease = Ease::Linear;
    n.clock = Clock::Engine;
    order_.push_back(slot);
    return n;
}

Node* TweenManager::Find(std::uint32_t slot, std::uint64_t serial) {
    Node* n = At(slot);
    // Freed nodes have serial 0 and reused ones a new serial, so an old handle matches neither.
    return n && serial != 0 && n->serial == serial ? n : nullptr;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (std::uint32_t slot : order_) {
        const Node* n = At(slot);
        if (n->alive && n->parent == kNoSlot) ++count;
    }
    return count;
}

void TweenManager::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    realDelta_ = std::max(0.0f, now - lastReal_);
    lastReal_ = now;
    const int frame = engine::Time::frameCount();

    ++depth_;
    // Callbacks may append tweens: they were made this frame and wait for the next.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t slot = order_[i];
        Node* n = At(slot);
        // Steps are skipped because their sequence advances them.
        if (!n->alive || n->parent != kNoSlot || n->createdFrame == frame) continue;
        // The delta source is the caller's code and may destroy the target: ask it first.
        const double delta = DeltaOf(*n);
        if (!n->alive) continue;
        if (LinkLost(*n)) {
            MarkKilled(*n);
            continue;
        }
        Goto(slot, n->elapsed + delta);
    }
    // Comes before Compact: if the manager was destroyed during the loop, this clears the storage
    // and Compact finds empty lists.
    Leave();
    if (!abandoned_) Compact();
}

// Ends a stretch in which callbacks may run. It may free the nodes, so no node may be used after
// it.
void TweenManager::Leave() {
    if (--depth_ == 0 && abandoned_) Clear();
}

void TweenManager::OnDestroy() {
    // Advances up the stack test alive after each callback, so this makes them return early.
    for (const auto& n : nodes_) n->alive = false;
    // Not while a callback up the stack still uses a node: the outermost advance clears.
    if (depth_ > 0) {
        abandoned_ = true;
    } else {
        Clear();
    }
}

double TweenManager::DeltaOf(Node& n) {
    if (n.source) {
        const float d = n.source();
        return d > 0.0f ? d : 0.0;  // NaN fails the test too
    }
    return n.clock == Clock::Real ? realDelta_ : engine::Time::deltaTime();
}

bool TweenManager::LinkLost(const Node& n) const {
    // Moves and scales watch their target without a link. Other kinds are lost only through
    // SetLink.
    if ((n.kind == Kind::Move || n.kind == Kind::Scale) && !n.transform) return true;
    return n.hasLink && !n.link;
}

void TweenManager::Kill(std::uint32_t slot, bool complete) {
    Node* n = At(slot);
    if (!n || !n->alive) return;
    if (n->parent != kNoSlot) {
        engine::Log::Warning("A tween inside a sequence is stopped through its sequence");
        return;
    }
    // A callback run by Goto may destroy the manager; the raised depth keeps n valid until Leave.
    ++depth_;
    // Both Goto paths cap infinity at the duration. A tween that has not started still reads its
    // start value first, then lands on its end.
    if (complete && !LinkLost(*n)) Goto(slot, std::numeric_limits<double>::infinity());
    if (n->alive) MarkKilled(*n);
    Leave();
}

void TweenManager::Goto(std::uint32_t slot, double elapsed) {
    Node* n = At(slot);
    if (!n->alive) return;
    if (n->kind == Kind::Sequence) {
        GotoSequence(slot, elapsed);
    } else {
        GotoLeaf(*n, elapsed);
    }
}

// Advances one tween to an absolute time: begin on the first call, apply the value, run the update
// callback, then finish. Setters and callbacks may kill the tween, hence the alive test after
// each.
void TweenManager::GotoLeaf(Node& n, double elapsed) {
    if (!n.started) {
        n.started = true;
        Begin(n);
    }
    n.elapsed = std::min(elapsed, n.duration);
    // Three steps of 0.1f sum to about 0.3000000045, just short of 0.3f at about 0.3000000119. The
    // tolerance counts this as the end instead of spending another frame.
    const bool atEnd = n.elapsed + kTimeEpsilon >= n.duration;
    // A zero duration must not be divided by.
    const float t = n.duration > 0.0 ? static_cast<float>(n.elapsed / n.duration) : 1.0f;
    Apply(n, atEnd ? 1.0f : Evaluate(n.ease, t), atEnd);
    if (!n.alive) return;
    RunCallback(n.onUpdate);
    if (!n.alive) return;
    if (atEnd) Finish(n);
}

// Runs the due steps in time order, handing each the sequence's time less its own start. With
// steps of 0.5 s and 0.3 s around an interval of 0.2 s, the second starts at 0.7; at 0.8 the first
// has ended and the second is set to 0.1.
void TweenManager::GotoSequence(std::uint32_t slot, double elapsed) {
    Node* n = At(slot);
    if (!n->started) {
        n->started = true;
        // The sort must be stable: steps with equal start times keep the order they were added in.
        // It also lets the loop below stop at the first step not yet due.
        std::stable_sort(n->items.begin(), n->items.end(),
                         [](const Item& a, const Item& b) { return a.time < b.time; });
    }
    n->elapsed = std::min(elapsed, n->duration);
    bool pending = false;
    // Steps are only added before the first advance, so the items stay put while this runs.
    for (Item& item : n->items) {
        if (item.done) continue;
        if (n->elapsed + kTimeEpsilon < item.time) {
            pending = true;
            break;
        }
        if (item.child == kNoSlot) {
            // Marked before the call, so a callback that completes its own sequence through Kill
            // does not meet this item again.
            item.done = true;
            RunCallback(item.callback);
            if (!n->alive) return;
            continue;
        }
        Node* child = At(item.child);
        // Tested when the step's turn comes, so a target destroyed by an earlier callback of this
        // frame counts. A step that has finished no longer stops the sequence when its target
        // goes.
        if (child->alive && LinkLost(*child)) {
            MarkKilled(*n);
            return;
        }
        if (child->alive) GotoLeaf(*child, n->elapsed - item.time);
        if (!n->alive) return;
        if (child->alive) {
            pending = true;
        } else {
            item.done = true;
        }
    }
    // An interval at the end leaves nothing pending, so the time is tested as well.
    const bool atEnd = !pending && n->elapsed + kTimeEpsilon >= n->duration;
    RunCallback(n->onUpdate);
    if (!n->alive) return;
    if (atEnd) Finish(*n);
}

// Reads the start value at the first advance. The second of two moves in a sequence thus starts
// where the first left the target.
void TweenManager::Begin(Node& n) {
    switch (n.kind) {
        case Kind::Move:
            if (auto* t = n.transform.Get()) n.from3 = t->position();
            break;
        case Kind::Scale:
            if (auto* t = n.transform.Get()) n.from3 = t->localScale();
            break;
        case Kind::Color:
            n.from = n.getColor().a;
            break;
        case Kind::Value:
        case Kind::Sequence:
            break;
    }
}

void TweenManager::Apply(Node& n, float eased, bool atEnd) {
    // The end value is used as given, since the formula can miss it in floats: from 1e8 to 0.1 the
    // difference rounds to -1e8 and the sum gives 0.
    const engine::Vector3 v = atEnd ? n.to3 : n.from3 + (n.to3 - n.from3) * eased;
    const float f = atEnd ? n.to : n.from + (n.to - n.from) * eased;
    switch (n.kind) {
        case Kind::Move:
            if (auto* t = n.transform.Get()) t->SetPosition(v);
            break;
        case Kind::Scale:
            if (auto* t = n.transform.Get()) t->SetLocalScale(v);
            break;
        case Kind::Value:
            n.setter(f);
            break;
        case Kind::Color: {
            // Read afresh at each advance, so changes others make to red, green or blue survive
            // the fade.
            engine::Color c = n.getColor();
            c.a = f;
            n.setColor(c);
            break;
        }
        case Kind::Sequence:
            break;
    }
}

void TweenManager::Finish(Node& n) {
    // Set before the callback, which therefore sees its tween as inactive and cannot complete it a
    // second time.
    n.alive = false;
    auto fn = std::move(n.onComplete);
    n.onComplete = nullptr;
    if (fn) fn();
}

// Ends a node and its steps without completion callbacks. Nothing is freed here, because callers
// up the stack may still hold the node.
void TweenManager::MarkKilled(Node& n) {
    n.alive = false;
    for (const Item& item : n.items) {
        if (item.child != kNoSlot) At(item.child)->alive = false;
    }
}

// Expects slots the caller has looked up. On refusal it logs the reason and changes nothing.
bool TweenManager::AddStep(std::uint32_t sequence, double atSeconds, bool atEnd,
                           std::uint32_t child) {
    Node* s = At(sequence);
    Node* c = At(child);
    const char* refusal = nullptr;
    if (!s->alive) {
        refusal = "the sequence has ended";
    } else if (s->started) {
        refusal = "the sequence has begun";
    } else if (!c->alive) {
        refusal = "the tween has ended";
    } else if (c->kind == Kind::Sequence) {
        refusal = "sequences do not nest";
    } else if (c->parent != kNoSlot) {
        refusal = "the tween is in a sequence already";
    } else if (c->started) {
        // NaN fails this test, as do negative and infinite times.
        refusal = "the tween has begun on its own";
    } else if (!atEnd && !(atSeconds >= 0.0 && atSeconds < std::numeric_limits<double>::max())) {
        refusal = "the time is not a number of seconds from the start";
    }
    if (refusal) {
        engine::Log::Error(std::string("A step is not added to a sequence: ") + refusal);
        return false;
    }
    const double time = atEnd ? s->duration : atSeconds;
    Item item;
    item.time = time;
    item.child = child;
    s->items.push_back(std::move(item));
    // With an end at 1.0 s, a 0.5 s step at 0.8 moves it to 1.3, while a 0.3 s step at 0.2 leaves
    // it at 1.0.
    s->duration = std::max(s->duration, time + c->duration);
    // From here Update skips the tween, Kill refuses it, and the next Compact drops it from
    // order_.
    c->parent = sequence;
    return true;
}

bool TweenManager::AddCallback(std::uint32_t sequence, std::function<void()> fn) {
    Node* s = At(sequence);
    if (!s->alive || s->started) {
        engine::Log::Error("A callback is not added to a sequence that has begun or ended");
        return false;
    }
    Item item;
    // Takes no time itself: a step appended next gets the same start and runs after it, thanks to
    // the stable sort.
    item.time = s->duration;
    item.callback = std::move(fn);
    s->items.push_back(std::move(item));
    return true;
}

bool TweenManager::AddInterval(std::uint32_t sequence, double seconds) {
    Node* s = At(sequence);
    if (!s->alive || s->started) {
        engine::Log::Error("An interval is not added to a sequence that has begun or ended");
        return false;
    }
    if (!(seconds >= 0.0 && seconds < std::numeric_limits<double>::max())) {
        engine::Log::Error("An interval is not added to a sequence: " + std::to_string(seconds) +
                           " is not a number of seconds");
        return false;
    }
    // No item is needed: later steps start from the moved end, and the sequence waits for its full
    // duration.
    s->duration += seconds;
    return true;
}

void TweenManager::Free(std::uint32_t slot) {
    Node* n = At(slot);
    for (std::size_t i = 0; i < n->items.size(); ++i) {
        // Steps are no longer in order_, so only their sequence can free them. Sequences do not
        // nest, so this goes one level deep.
        if (n->items[i].child != kNoSlot) Free(n->items[i].child);
    }
    // Cleared before the captures are released, so code in their destructors can no longer reach
    // this node by handle.
    n->serial = 0;
    n->alive = false;
    n->source = nullptr;
    n->hasLink = false;
    n->link.Reset();
    n->transform.Reset();
    n->setter = nullptr;
    n->getColor = nullptr;
    n->setColor = nullptr;
    n->onUpdate = nullptr;
    n->onComplete = nullptr;
    n->items.clear();  // keeps its capacity for the slot's next tenant
    // Comes last, so a tween made while captures are released cannot take a half-emptied slot.
    freeSlots_.push_back(slot);
}

void TweenManager::Compact() {
    std::size_t kept = 0;
    for (std::uint32_t slot : order_) {
        const Node* n = At(slot);
        if (n->parent != kNoSlot) continue;  // its sequence runs it now
        if (n->alive) {
            // Writes in place; kept never passes the position being read, so the order of the
            // survivors holds.
            order_[kept++] = slot;
        } else {
            ended_.push_back(slot);
        }
    }
    order_.resize(kept);
    // Freeing releases callbacks, whose captures may make tweens: order_ is settled by now.
    for (std::uint32_t slot : ended_) Free(slot);
    ended_.clear();
}

void TweenManager::Clear() {
    abandoned_ = false;
    // The nodes are moved out first, so captures that make tweens while being destroyed work on
    // the emptied lists, not on the vector being torn down.
    auto old = std::move(nodes_);
    nodes_.clear();
    order_.clear();
    freeSlots_.clear();
    ended_.clear();
    old.clear();
}

}  // namespace tween
