// The engine's inner state, shared by the engine's own sources only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace engine::detail {

// Time comparisons of waits forgive this much, so that a wait of 1 s with frames of 0.1 s ends
// after ten frames despite rounding.
constexpr double kTimeEpsilon = 1e-5;

struct Scene {
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, FixedStep };

struct RoutineState {
    std::uint64_t id = 0;
    std::uint64_t ownerId = 0;
    std::weak_ptr<Behaviour> owner;
    Routine::Handle root;
    Routine::Handle top;  // the innermost routine running inside the root
    WaitKind kind = WaitKind::None;
    int waitFrame = 0;  // frame in which the wait began (EndOfFrame: frame it resumes in)
    double until = 0.0;
    std::int64_t fixedStep = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

struct InvokeEntry {
    InvokeId id = 0;
    std::uint64_t ownerId = 0;
    std::weak_ptr<const void> ownerLife;
    double due = 0.0;
    int frame = 0;
    std::function<void()> fn;
    bool done = false;
};

struct TimedDestroy {
    std::weak_ptr<Object> target;
    double due = 0.0;
};

enum class TouchChange : unsigned char { None, Began, Moved, Ended };

struct InputState {
    std::vector<Touch> touches;
    std::vector<TouchChange> touchChanges;  // parallel to touches, this frame
    std::vector<InputEvent> deferred;       // events that wait for the next frame
    std::vector<InputEvent> scratch;
    std::array<bool, static_cast<size_t>(Key::Count)> held{};
    std::array<bool, static_cast<size_t>(Key::Count)> down{};
    std::array<bool, static_cast<size_t>(Key::Count)> up{};
    std::array<bool, static_cast<size_t>(Key::Count)> keyChanged{};
    std::string text;
    float scroll = 0.0f;
    Vector2 pointer;
    bool pointerKnown = false;
};

struct TouchGesture {
    bool active = false;
    int fingerId = 0;
    Ref<Collider2D> target;
};

struct World {
    World(Engine& engine, Backend& backend);
    ~World();

    Engine& engine;
    Backend& backend;

    Scene active;
    Scene kept;

    // clocks
    double time = 0.0;
    double delta = 0.0;
    double realStart = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t fixedSteps = 0;
    int frame = 0;
    bool inFrame = false;
    bool inEndOfFrame = false;

    // behaviours and the kinds the frame visits, in creation order
    std::vector<std::shared_ptr<Behaviour>> behaviours;
    std::vector<std::shared_ptr<Collider2D>> colliders;
    std::vector<std::shared_ptr<Camera>> cameras;
    std::vector<std::shared_ptr<Renderer>> renderers;
    std::vector<std::shared_ptr<Behaviour>> startQueue;
    bool needsCompaction = false;

    std::vector<std::unique_ptr<RoutineState>> routines;
    int endOfFrameWaiters = 0;
    std::uint64_t nextRoutineId = 0;
    std::vector<InvokeEntry> invokes;
    std::uint64_t nextInvokeId = 0;

    std::vector<std::weak_ptr<Object>> destroyQueue;
    std::vector<TimedDestroy> timedDestroys;
    // Destroyed objects wait here until the end of the frame, so that no pointer the current
    // frame still holds dangles.
    std::vector<std::shared_ptr<Object>> graveyard;

    // activation held back while a scene or a template is built
    int holdDepth = 0;
    std::vector<std::weak_ptr<GameObject>> held;

    // scene switches
    std::optional<std::string> pendingScene;
    SceneManager::Builder pendingBuilder;
    std::shared_ptr<AsyncOperation> pendingAsync;
    SceneManager::Builder pendingAsyncBuilder;
    Event<const std::string&> sceneLoaded;

    InputState input;
    TouchGesture gesture;
    bool touchDeliveryEnabled = true;
    DrawList drawList;

    // objects
    GameObject* CreateObject(std::string name);
    void Attach(GameObject& go, const std::shared_ptr<Component>& component);
    void Refresh(Behaviour& b);
    void UpdateHierarchyState(GameObject& root);
    static void SetActiveFlags(GameObject& go, bool parentActive);
    static void CollectNotDying(GameObject& go, std::vector<std::shared_ptr<GameObject>>& out);
    void BeginHold() { ++holdDepth; }
    void EndHold();
    void Reparent(GameObject& go, GameObject* parent);
    void SetSceneOfTree(GameObject& go, Scene* scene);
    void Detach(GameObject& go);
    void DestroyNow(Object& target);
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void RunDisableHook(Behaviour& b);
    void RunDestroyHook(Behaviour& b);
    void MarkDestroyed(Object& o);
    void KeepAcrossLoads(GameObject& go);

    // routines and delayed calls
    RoutineHandle StartRoutine(Behaviour& b, Routine routine);
    void Resume(RoutineState& s);
    void FinishRoutine(RoutineState& s);
    void StopRoutine(Behaviour& b, RoutineHandle h);
    void StopAllRoutines(Behaviour& b);
    bool IsRoutineRunning(const Behaviour& b, RoutineHandle h) const;
    void SetWait(RoutineState* s, WaitKind kind, double value);
    InvokeId Invoke(Behaviour& b, float seconds, std::function<void()> fn);
    void CancelInvoke(Behaviour& b, InvokeId id);
    void CancelAllInvokes(Behaviour& b);

    // frame phases
    void Frame();
    void AdvanceTime();
    void ReadInput();
    void RunStarts();
    void DeliverTouches();
    void RunInvokes();
    void RunRoutines();
    void RunEndOfFrameRoutines();
    void CollectDraw();
    void EndFrame();
    void SwitchScene(const std::string& name, const SceneManager::Builder& builder);
    void Compact();
    void Shutdown();

    double RealNow() const { return backend.RealTime() - realStart; }
};

// The world of the current engine, or null (with an error in the log naming what) when no
// engine runs.
World* TryWorld();
World* RequireWorld(const char* what);

template <class T>
std::shared_ptr<T> SharedOf(T& object) {
    return Keep(&object);
}

}  // namespace engine::detail
