// Routines, delayed calls and the behaviour's side of them.
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;
using detail::World;

// ---- awaiters ----

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    // A nested routine hands control straight back to the one that awaited it, inside the same
    // Resume call, after making that one the top again. A root routine has no parent: the no-op
    // handle returns control to World::Resume, which then finds the root done.
    promise_type& p = self.promise();
    if (p.parent) {
        if (p.state) p.state->top = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

// The inner routine shares the outer one's RoutineState, so a wait made at any depth is recorded
// in one place and the frame loop resumes the innermost routine through top. Returning child
// starts it at once.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    RoutineState* state = outer.promise().state;
    child.promise().state = state;
    child.promise().parent = outer;
    if (state) state->top = child;
    return child;
}

namespace {
void Wait(Routine::Handle h, WaitKind kind, double value = 0.0) {
    if (World* w = detail::TryWorld()) w->SetWait(h.promise().state, kind, value);
}
}  // namespace

void Routine::RequestAwaiter::await_suspend(Handle h) {
    // SetWait clears the condition for every kind except Until, so this one survives the Wait call
    // below.
    if (RoutineState* s = h.promise().state) s->condition = std::move(done);
    Wait(h, WaitKind::Until);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::EndOfFrame);
}
void WaitSeconds::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::Seconds, seconds);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::RealSeconds, seconds);
}
void detail::UntilAwaiter::await_suspend(Routine::Handle h) {
    if (RoutineState* s = h.promise().state) s->condition = std::move(condition);
    Wait(h, WaitKind::Until);
}
void WaitFixedStep::await_suspend(Routine::Handle h) const {
    Wait(h, WaitKind::FixedStep);
}

// ---- Behaviour ----

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (World* w = detail::TryWorld()) w->Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    World* w = detail::RequireWorld("StartRoutine");
    return w ? w->StartRoutine(*this, std::move(routine)) : RoutineHandle{};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (World* w = detail::TryWorld()) w->StopRoutine(*this, handle);
}

void Behaviour::StopAllRoutines() {
    if (World* w = detail::TryWorld()) w->StopAllRoutines(*this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    World* w = detail::TryWorld();
    return w && w->IsRoutineRunning(*this, handle);
}

InvokeId Behaviour::Invoke(float seconds, std::function<void()> fn) {
    World* w = detail::RequireWorld("Invoke");
    return w ? w->Invoke(*this, seconds, std::move(fn)) : 0;
}

void Behaviour::CancelInvoke(InvokeId id) {
    if (World* w = detail::TryWorld()) w->CancelInvoke(*this, id);
}

void Behaviour::CancelInvoke() {
    if (World* w = detail::TryWorld()) w->CancelAllInvokes(*this);
}

// ---- World: routines ----

namespace detail {

// Records what the routine waits for; RunRoutines or RunEndOfFrameRoutines reads it later. The
// frame is noted so that even WaitSeconds(0) does not resume in the frame that asked.
void World::SetWait(RoutineState* s, WaitKind kind, double value) {
    if (!s) return;
    s->kind = kind;
    s->waitFrame = frame;
    switch (kind) {
        case WaitKind::EndOfFrame:
            // Asked for during the end of a frame, it means the end of the next one.
            s->waitFrame = inEndOfFrame ? frame + 1 : frame;
            // Lets the end-of-frame pass stop early. Resume and FinishRoutine take one off while
            // kind still says EndOfFrame, so kind must not be reset before that.
            ++endOfFrameWaiters;
            break;
        case WaitKind::Seconds:
            s->until = time + value;
            break;
        case WaitKind::RealSeconds:
            s->until = RealNow() + value;
            break;
        case WaitKind::FixedStep:
            s->fixedStep = fixedSteps;
            break;
        default:
            break;
    }
    if (kind != WaitKind::Until) s->condition = nullptr;
}

// Takes the coroutine frame over from the Routine, so a refusal must destroy it here. A routine
// that ends before its first wait still returns its id, for which IsRoutineRunning gives false.
RoutineHandle World::StartRoutine(Behaviour& b, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    GameObject* go = b.gameObject();
    if (b.IsDestroyed() || !go || !go->activeInHierarchy_ || go->destroying_) {
        Log::Error("Routine not started: the object \"" + b.name() + "\" is inactive or destroyed");
        h.destroy();
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = ++nextRoutineId;
    state->ownerId = b.GetInstanceID();
    state->owner = SharedOf(b);
    state->root = h;
    state->top = h;
    // Needed before the first Resume: the awaiters reach the state through the promise.
    h.promise().state = state.get();
    ++b.routineCount_;
    // This reference outlives growth of the list, because the list holds pointers to the states.
    RoutineState& s = *state;
    routines.push_back(std::move(state));
    Resume(s);
    return {s.id};
}

// Runs the innermost routine until control comes back. The old wait is cleared first, since the
// resumed code records its next wait in the same field. While running is set, a stop is only noted
// in stopRequested: the routine goes on to its next suspension, and its frame is destroyed here
// instead of while it executes.
void World::Resume(RoutineState& s) {
    if (s.kind == WaitKind::EndOfFrame) --endOfFrameWaiters;
    s.kind = WaitKind::None;
    s.running = true;
    s.top.resume();
    s.running = false;
    if (s.root.done() || s.stopRequested) FinishRoutine(s);
}

// The flags and counters are settled before the frame is destroyed, because destructors of its
// locals may call back into the world, for instance to stop this routine again. The state stays in
// the list, marked finished.
void World::FinishRoutine(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    if (s.kind == WaitKind::EndOfFrame) --endOfFrameWaiters;
    s.kind = WaitKind::None;
    needsCompaction = true;
    if (auto owner = s.owner.lock()) --owner->routineCount_;
    // Destroying the root frame destroys the routines nested in it with it.
    Routine::Handle root = std::exchange(s.root, {});
    s.top = {};
    if (root) root.destroy();
}

void World::StopRoutine(Behaviour& b, RoutineHandle h) {
    if (!h) return;
    for (const auto& s : routines) {
        if (s->id != h.id) continue;
        if (s->ownerId != b.GetInstanceID() || s->finished) return;
        if (s->running) {
            s->stopRequested = true;
        } else {
            FinishRoutine(*s);
        }
        return;
    }
}

void World::StopAllRoutines(Behaviour& b) {
    if (b.routineCount_ <= 0) return;
    const auto owner = b.GetInstanceID();
    // Indexed, because destroying a frame runs destructors that may start a routine and grow the
    // list.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineState& s = *routines[i];
        if (s.ownerId != owner || s.finished) continue;
        if (s.running) {
            s.stopRequested = true;
        } else {
            FinishRoutine(s);
        }
    }
}

bool World::IsRoutineRunning(const Behaviour& b, RoutineHandle h) const {
    if (!h) return false;
    for (const auto& s : routines) {
        if (s->id == h.id) return s->ownerId == b.GetInstanceID() && !s->finished;
    }
    return false;
}

void World::RunRoutines() {
    const double realNow = RealNow();
    // Fixed here, so routines started during this pass, which have already run up to their first
    // wait, are left for the next one.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines[i];
        if (s.finished || s.running) continue;
        // A wait recorded in frame 7 is first considered in frame 8.
        if (frame <= s.waitFrame) continue;
        bool ready = false;
        switch (s.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                // The epsilon keeps a rounding error in the summed time from delaying the routine
                // by another frame.
                ready = time + kTimeEpsilon >= s.until;
                break;
            case WaitKind::RealSeconds:
                ready = realNow + kTimeEpsilon >= s.until;
                break;
            case WaitKind::FixedStep:
                ready = fixedSteps > s.fixedStep;
                break;
            case WaitKind::Until:
                // Marked running, so that a condition that stops its own routine cannot free
                // the frame it is called from.
                s.running = true;
                ready = !s.condition || s.condition();
                s.running = false;
                if (s.stopRequested) {
                    FinishRoutine(s);
                    continue;
                }
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        if (!ready) continue;
        // The behaviour is gone from memory, so the frame is released without running code that
        // may use it.
        if (s.owner.expired()) {
            FinishRoutine(s);
            continue;
        }
        Resume(s);
    }
}

void World::RunEndOfFrameRoutines() {
    if (endOfFrameWaiters <= 0) return;
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count && endOfFrameWaiters > 0; ++i) {
        RoutineState& s = *routines[i];
        if (s.finished || s.running || s.kind != WaitKind::EndOfFrame) continue;
        // Asked for in frame 7 before the end, waitFrame is 7 and the routine resumes in this
        // pass; asked for during the pass it is 8, so it is skipped until frame 8.
        if (s.waitFrame > frame) continue;
        Resume(s);
    }
}

// ---- World: delayed calls ----

InvokeId World::Invoke(Behaviour& b, float seconds, std::function<void()> fn) {
    if (b.IsDestroyed() || !fn) return 0;
    InvokeEntry e;
    e.id = ++nextInvokeId;
    e.ownerId = b.GetInstanceID();
    e.ownerLife = b.LifetimeToken();
    // A negative delay counts as zero; the frame noted below still keeps the call out of the
    // current frame.
    e.due = time + std::max(0.0f, seconds);
    e.frame = frame;
    e.fn = std::move(fn);
    invokes.push_back(std::move(e));
    return nextInvokeId;
}

void World::CancelInvoke(Behaviour& b, InvokeId id) {
    for (auto& e : invokes) {
        // Only marked, since a delayed call may cancel others while RunInvokes walks the list;
        // that pass removes marked entries at its end.
        if (e.id == id && e.ownerId == b.GetInstanceID()) e.done = true;
    }
}

void World::CancelAllInvokes(Behaviour& b) {
    for (auto& e : invokes) {
        if (e.ownerId == b.GetInstanceID()) e.done = true;
    }
}

void World::RunInvokes() {
    const std::size_t count = invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry& e = invokes[i];
        if (e.done || frame <= e.frame || time + kTimeEpsilon < e.due) continue;
        // Marked before the call, as the reference may dangle once fn has added entries.
        e.done = true;
        if (e.ownerLife.expired()) continue;
        // The call may add delayed calls, which moves the list.
        auto fn = std::move(e.fn);
        fn();
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.done; });
}

}  // namespace detail
}  // namespace engine
