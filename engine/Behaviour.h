// A component with an enabled flag and the per-frame hooks.
//
// Hook order for one behaviour:
//   Awake        once, when it is added to an object active in the hierarchy, else at the
//                object's first activation (also when the behaviour itself is disabled);
//   OnEnable     each time it becomes active and enabled (right after Awake the first time);
//   Start        once, at the start of the first frame in which it is active and enabled,
//                before its first Update;
//   Update, LateUpdate   every frame while active and enabled, in creation order;
//   OnDisable    each time it stops being active and enabled, and before OnDestroy;
//   OnDestroy    once, when destroyed, if Awake ran.
// Touch hooks (see TouchDelivery) reach the behaviours on the object of the collider touched.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

using InvokeId = std::uint64_t;

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    // Runs the routine at once up to its first wait. Refused, with an error in the log, while
    // this behaviour's object is inactive or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls fn once after this many seconds of engine time (not before the next frame); also
    // while the object is inactive, never after it is destroyed.
    InvokeId Invoke(float seconds, std::function<void()> fn);
    void CancelInvoke(InvokeId id);
    void CancelInvoke();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Touch 0 went down over this object's nearest collider.
    virtual void OnTouchDown() {}
    // Each frame while that touch stays down, wherever it is.
    virtual void OnTouchDrag() {}
    // That touch ended (or was cancelled).
    virtual void OnTouchUp() {}
    // That touch ended over the same collider it went down on.
    virtual void OnTouchUpAsButton() {}

private:
    friend struct detail::World;

    bool enabled_ = true;
    bool awake_ = false;    // Awake ran
    bool live_ = false;     // OnEnable ran and OnDisable has not since
    bool started_ = false;  // Start ran
    bool startQueued_ = false;
    int routineCount_ = 0;
};

}  // namespace engine
