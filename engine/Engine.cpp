// The frame loop and the engine's lifetime.
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/World.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
std::uint64_t g_runId = 0;
}  // namespace

Engine::Engine(Backend& backend)
    : backend_(backend),
      world_(std::make_unique<detail::World>(*this, backend)),
      previous_(g_current) {
    ++g_runId;
    g_current = this;
}

// g_current is given back only after the world is gone, because hooks run by Shutdown reach the
// world through it when they call Destroy, Time or Find.
Engine::~Engine() {
    world_->Shutdown();
    world_.reset();
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}
std::uint64_t Engine::RunId() {
    return g_runId;
}

void Engine::Frame() {
    if (g_current != this) {
        Log::Error("Engine::Frame called on an engine that is not the current one");
        return;
    }
    world_->Frame();
}

namespace detail {

World* TryWorld() {
    return g_current ? &g_current->world() : nullptr;
}

World* RequireWorld(const char* what) {
    if (g_current) return &g_current->world();
    Log::Error(std::string(what) + " needs a running engine");
    return nullptr;
}

World::World(Engine& e, Backend& b) : engine(e), backend(b), kept{"DontDestroyOnLoad", {}} {
    realStart = backend.RealTime();
}

World::~World() = default;

void World::Frame() {
    if (inFrame) {
        Log::Error("Engine::Frame called from inside a frame");
        return;
    }
    inFrame = true;
    AdvanceTime();
    ReadInput();
    RunStarts();
    DeliverTouches();
    // The count is taken once, so behaviours that an Update adds are left out. Such an addition
    // may reallocate the vector, hence the index; destroyed entries stay in place until Compact,
    // so no index shifts.
    for (std::size_t i = 0, n = behaviours.size(); i < n; ++i) {
        Behaviour* b = behaviours[i].get();
        if (b->live_ && b->started_) b->Update();
    }
    RunInvokes();
    RunRoutines();
    for (std::size_t i = 0, n = behaviours.size(); i < n; ++i) {
        Behaviour* b = behaviours[i].get();
        if (b->live_ && b->started_) b->LateUpdate();
    }
    CollectDraw();
    EndFrame();
    inFrame = false;
}

void World::AdvanceTime() {
    double real = backend.BeginFrame();
    if (!std::isfinite(real) || real < 0.0) real = 0.0;
    ++frame;
    delta = std::min(real, static_cast<double>(Time::maximumDeltaTime));
    time += delta;
    fixedAccumulator += delta;
    // Whole steps are taken out and the rest carries over: with a step of 0.02, a delta of 0.05
    // counts two and leaves 0.01 for the next frame. The epsilon admits a step that rounding left
    // a hair short.
    while (fixedAccumulator + kTimeEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator -= Time::fixedDeltaTime;
        ++fixedSteps;
    }
}

void World::RunStarts() {
    // The size is read again on each pass, so a behaviour that some Start activates starts in this
    // frame too. The pointer is copied out because that push may reallocate the queue.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        auto b = startQueue[i];
        b->startQueued_ = false;
        // One that was disabled again waits for its next OnEnable, which queues it anew.
        if (b->IsDestroyed() || b->started_ || !b->live_) continue;
        // Set before the call, so a Start that disables and re-enables its own behaviour is not
        // queued for a second one.
        b->started_ = true;
        b->Start();
    }
    startQueue.clear();
}

void World::EndFrame() {
    inEndOfFrame = true;
    RunEndOfFrameRoutines();
    inEndOfFrame = false;

    if (!timedDestroys.empty()) {
        // Due targets are gathered first and destroyed after the sweep: their hooks may ask for
        // delayed destroys, and timedDestroys must not grow under erase_if.
        std::vector<std::shared_ptr<Object>> due;
        std::erase_if(timedDestroys, [&](const TimedDestroy& d) {
            auto target = d.target.lock();
            if (!target || target->IsDestroyed()) return true;
            if (time + kTimeEpsilon < d.due) return false;
            due.push_back(std::move(target));
            return true;
        });
        for (const auto& target : due) DestroyNow(*target);
    }
    // Destroy requests made by OnDestroy hooks are carried out in the same frame.
    for (int round = 0; round < 64 && !destroyQueue.empty(); ++round) {
        // The queue is taken out whole, so requests from hooks land in the emptied one and form
        // the next round. What is left after 64 rounds waits for the next frame.
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (const auto& weak : queue) {
            if (auto target = weak.lock(); target && !target->IsDestroyed()) DestroyNow(*target);
        }
    }

    if (pendingScene) {
        // Name and builder are moved out before the switch, so a pendingScene set by a hook or by
        // the builder survives until the next frame's end.
        const std::string name = std::move(*pendingScene);
        pendingScene.reset();
        auto builder = std::move(pendingBuilder);
        SwitchScene(name, builder);
    } else if (pendingAsync) {
        auto op = pendingAsync;
        // Progress from 0 goes 0.3, 0.6, 0.9 over three frames, then holds there until
        // allowSceneActivation_ is set. It becomes 1 only after SwitchScene, so isDone_ means the
        // scene is built.
        op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        if (op->progress_ >= 0.9f && op->allowSceneActivation_) {
            pendingAsync.reset();
            auto builder = std::move(pendingAsyncBuilder);
            SwitchScene(op->sceneName_, builder);
            op->progress_ = 1.0f;
            op->isDone_ = true;
        }
    }

    Compact();
    graveyard.clear();
}

void World::SwitchScene(const std::string& name, const SceneManager::Builder& builder) {
    for (int round = 0; round < 16 && !active.roots.empty(); ++round) {
        auto roots = active.roots;
        for (const auto& root : roots) DestroyObjectNow(*root);
    }
    if (!active.roots.empty()) {
        Log::Warning("Objects kept appearing while scene \"" + active.name + "\" was unloaded");
        active.roots.clear();
    }
    active.name = name;
    // Hooks of the objects the builder makes wait for EndHold, so the first Awake finds the whole
    // scene. sceneLoaded comes after Awake and OnEnable but before Start, which waits for the next
    // frame.
    BeginHold();
    if (builder) builder();
    EndHold();
    sceneLoaded.Raise(name);
}

void World::Compact() {
    if (!needsCompaction) return;
    needsCompaction = false;
    auto gone = [](const auto& p) { return p->IsDestroyed(); };
    std::erase_if(behaviours, gone);
    std::erase_if(colliders, gone);
    std::erase_if(cameras, gone);
    std::erase_if(renderers, gone);
    std::erase_if(routines, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
}

void World::Shutdown() {
    for (int round = 0; round < 16; ++round) {
        // A copy, since DestroyObjectNow takes roots out of their scene; objects created by the
        // hooks are caught by the next round.
        std::vector<std::shared_ptr<GameObject>> roots = active.roots;
        roots.insert(roots.end(), kept.roots.begin(), kept.roots.end());
        if (roots.empty()) break;
        for (const auto& root : roots) DestroyObjectNow(*root);
        graveyard.clear();
    }
    if (!active.roots.empty() || !kept.roots.empty()) {
        Log::Warning("Objects kept appearing while the engine shut down");
        active.roots.clear();
        kept.roots.clear();
    }
    for (const auto& s : routines) FinishRoutine(*s);
    routines.clear();
    invokes.clear();
    startQueue.clear();
    destroyQueue.clear();
    timedDestroys.clear();
    behaviours.clear();
    colliders.clear();
    cameras.clear();
    renderers.clear();
    graveyard.clear();
}

}  // namespace detail

// ---- Time ----

namespace {
const detail::World* TimeWorld() {
    return detail::TryWorld();
}
}  // namespace

float Time::deltaTime() {
    auto* w = TimeWorld();
    return w ? static_cast<float>(w->delta) : 0.0f;
}
float Time::time() {
    auto* w = TimeWorld();
    return w ? static_cast<float>(w->time) : 0.0f;
}
float Time::unscaledDeltaTime() {
    return deltaTime();
}
float Time::unscaledTime() {
    return time();
}
float Time::realtimeSinceStartup() {
    auto* w = TimeWorld();
    return w ? static_cast<float>(w->RealNow()) : 0.0f;
}
int Time::frameCount() {
    auto* w = TimeWorld();
    return w ? w->frame : 0;
}
float Time::fixedTime() {
    auto* w = TimeWorld();
    // A product instead of a running sum, so rounding does not build up: 150 steps of 0.02 give 3.
    return w ? static_cast<float>(w->fixedSteps) * fixedDeltaTime : 0.0f;
}

}  // namespace engine
