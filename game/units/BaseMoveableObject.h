// The base of everything that walks the path graph (units, enemies, quest animals): it walks a
// route point by point at game speed, turns its model to the way it goes, crosses portals and
// cableways, waits at closed fern gates, and calls back when it arrives.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/data/Types.h"
#include "game/objects/BaseObject.h"
#include "game/units/FigureAnimator.h"
#include "game/units/PathGraph.h"

namespace game {

class Obstacle;

class BaseMoveableObject : public BaseObject {
public:
    // Level units per second of game time.
    static constexpr float RunSpeed = 500.0f;
    // Added to a path point's position to place a walking figure.
    static constexpr engine::Vector3 WorkersLayer{0.0f, 0.0f, 200.0f};
    static constexpr float DefaultAnimatorSpeed = 1.75f;

    using Callback = std::function<void()>;

    engine::Ref<engine::Transform> modelTransfrom;  // turned about its vertical axis to face
    engine::Ref<engine::GameObject> modelShadow;
    engine::Ref<FigureAnimator> animator;
    PathInfo curPath;  // subclasses keep here the route they start
    // Set during a walk: the figure is put on its end position at the next step and arrives.
    bool IsEndRun = false;
    engine::Ref<BaseObject> target;
    bool isRunPaused = false;
    // Set by a cableway when it sets the figure down: the run animation restarts every step.
    bool isRunContinued = false;

    // The enemies (gremlin, mimic chest, bear cub) go at half speed; units override this with
    // their boost.
    virtual float curRunSpeed() const;

    virtual PathInfo GetPathToObject(BaseObject* obj);
    // The route from the figure's own path point; its first point is replaced by one with
    // pointID -1 where the figure stands. A figure already on the point gets the one step there.
    virtual PathInfo GetPathToPoint(const PathPointPtr& point);
    virtual void SetPosition(engine::Vector3 pos);
    virtual void PlayAnimation(ActionType action, const std::string& animName);
    virtual void CallSoundAccordingToAnimation(const std::string& animName) {}
    // DefaultAnimatorSpeed for every state; units scale run and work states by their boosts.
    virtual float GetAnimationSpeed(int animNameHash);
    virtual void ResetAnimationRelatedObjects() {}
    // animName, or "Run" when it is empty; kinds choose by the action and show their props.
    virtual std::string GetAnimationNameAndEnableObjects(ActionType action,
                                                         const std::string& animName);
    // A fireman opens closed fern gates on its way; everyone else waits for them.
    virtual bool OpensFernGates() const { return false; }

    // Stops the current walk (its callback is not called) and starts walking path; callback may
    // run before this returns when the figure already stands on the end. A route without a
    // path (length PNT_NO_WAY) or without points is not walked: the figure stays where it is,
    // idles, and the walk ends at once, so whoever waits for it is not left waiting: callback
    // runs inside the call with IsRunArrived() false, and the call returns false.
    bool StartRunToObject(Callback callback, const PathInfo& path, BaseObject* obj);
    engine::Routine RunToObject(Callback callback, PathInfo path, engine::Ref<BaseObject> obj);
    // Waits until the fern gate is open (or gone), then runs on.
    engine::Routine CheckObstacleRemoved(engine::Ref<Obstacle> targetObstacle);
    bool IsWalking() const { return IsRoutineRunning(walk_); }
    // Stops the current walk where the figure stands; its callback is not called.
    void StopRun();
    // Whether the last walk that ended reached its end; false for one that could not start.
    // A walk's callback reads it to tell an arrival from a refusal.
    bool IsRunArrived() const { return runArrived_; }

    // Turns the model toward pos, taken at the walking layer's depth.
    void LookAt(engine::Vector3 pos);
    float GetAnimationSpeed(const std::string& animName);
    float GetAnimationSpeed(const FigureAnimator& anim);
    void SetVisibleCharacterModel(bool val);
    void SetPause(bool move) { isRunPaused = move; }
    void ContinueRunAnimation() { isRunContinued = true; }

    static bool IsNoWay(const PathInfo& path);

protected:
    // Clears isRunPaused and starts following the game clock's pauses. Overrides call it first.
    void Start() override;
    void OnDestroy() override;
    // At scale 0 the animation is frozen on "idle"; when the clock runs again the state that
    // was playing resumes from where it stood.
    virtual void OnGameTimeScaleChanged(float scale);
    // The state a figure stands in while the clock is stopped.
    virtual const char* FrozenStateName() const { return "idle"; }

private:
    void TurnModel(engine::Vector3 direction);
    // The route's point starts a crossing of a portal or cableway pair here.
    bool CrossesPair(const PathInfo& route, bool (PathPoint::*isPairPoint)() const) const;

    engine::RoutineHandle walk_;
    bool runArrived_ = false;
    // isRunPaused was set by a closed fern gate ahead, not by a cableway or a stun: a new walk
    // leaves that gate behind, so it must not inherit the pause.
    bool fernPaused_ = false;
    bool subscribed_ = false;
    bool frozen_ = false;
    std::string frozenState_;
    float frozenTime_ = 0.0f;
};

}  // namespace game
