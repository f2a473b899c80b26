// The level's tutorial: the launcher that creates the level's script at level start and runs it
// once the game clock first runs, and the step machine every script shares (steps shown one at a
// time, the camera zoomed out between them, the tap blocker, taps passed through a step's button
// to whatever lies under it on the map).
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/core/Singletons.h"
#include "game/data/Types.h"
#include "game/rules/TutorialHooks.h"
#include "toolkit/TouchItem.h"

namespace game {

class PinchToZoomCamera2D;
class TutorialImplementation;

class TutorialsManager : public vhLocalSingletonBehaviour<TutorialsManager> {
public:
    struct ImplementationPrefabDescription {
        int targetLevel = 0;
        std::string targetPrefab;  // template name
    };

    std::vector<ImplementationPrefabDescription> implementationsPrefabsDescriptions;
    engine::Ref<TutorialImplementation> implementation;
    bool gameTimeEventAssociated = false;

    // The tutorial table the game ships.
    static const std::vector<ImplementationPrefabDescription>& ShippedTable();
    // Whether the level has a row in the table (of the scene's manager, else the shipped one),
    // whatever the player's switch says.
    static bool HasImplementationForLevel(int level);

    // A tutorial's queue waiter holds the game clock at 0 while the queue is explained; the
    // pause window's Continue must leave it stopped.
    static bool HoldsGameClock();

    void DoAwake() override;
    void DoDestroy() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelStarted_handler(int level);
    void GameTimeScaled_handler(float value);
    void TutorialEnabledChanged_handler();
    void LaunchImplementation();
    static void HandleCue(TutorialCue cue);

    bool levelSubscribed_ = false;
    bool switchSubscribed_ = false;
};

class TutorialImplementation : public engine::Behaviour {
public:
    int curTutorialIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> tutorials;
    engine::Ref<PinchToZoomCamera2D> pinchCamera;
    // Set by a queue waiter while it holds the game clock at 0.
    bool holdsGameClock = false;

    virtual void Launch();
    // Advances after the camera's zoom-out; further calls while that zoom runs are dropped, so
    // quick taps never skip a step.
    void Next();
    void NextStep();
    void HideCurrent();
    void ObjButton_Clicked(toolkit::TouchItem* button);
    // A step's plain OK: advance.
    void OnOk_Clicked(toolkit::TouchItem*) { Next(); }

    bool ZoomPending() const { return zoomPending_; }
    // The step shown now, or null.
    engine::GameObject* CurrentStep() const;
    int StepCount() const { return static_cast<int>(tutorials.size()); }

    // The zoom-out before each advance.
    static constexpr float kZoomOutSeconds = 0.27f;

protected:
    void Awake() override;
    // The creation step; scripts that override it call it first.
    virtual void OnCreate();
    static void Blocker(bool on);
    // The queue waiter of the queue tutorials: once a worker is out, the clock stops while the
    // queue is explained; the switch turned off, or the dequeue, runs it again.
    engine::Routine QueueWaiter(bool* needToRunWaiter);
    void ReleaseGameClock();
    void TutorialEnabledChangedHandler();

private:
    bool created_ = false;
    bool zoomPending_ = false;
    bool clockSubscribed_ = false;
};

// Keeps a step panel a set distance left of the level timer.
class PanelTutorialLevel4 : public engine::Behaviour {
public:
    float xOffset = 600.0f;

protected:
    void OnEnable() override;
};

// Keeps its object over a target in the interface's view: a map object (the first of a kind, or
// one given), or an object of the interface. Arrows and tap-through buttons of the steps use it.
class TutorialPointer : public engine::Behaviour {
public:
    ObjectType targetType = ObjectType::Obj_None;
    engine::Ref<engine::Transform> target;
    // Which one of its kind, in scene order.
    int nth = 0;
    // Added in the interface's units: an arrow stands above what it shows.
    engine::Vector3 offset;

    // The map object or interface object it stands over now, or null.
    engine::Transform* Target() const;
    // Places the object at once.
    void Place();

protected:
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
};

// The first active map object of a kind in the scene.
class BaseMapObject;
BaseMapObject* FirstMapObjectOfType(ObjectType type, int nth = 0);
// Where a map point shows in the interface's view (the point itself without both cameras).
engine::Vector3 MapToInterface(engine::Vector3 mapPoint);

}  // namespace game
