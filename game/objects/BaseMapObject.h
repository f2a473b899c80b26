// Tappable map objects: their work points, the units the running job needs and the state of the
// long-press popup, and their work cycle (tap or long press, arrival of the job's units, work
// animation, progress panel, end of work); and buildings, with their level and broken flag.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/objects/BaseObject.h"

namespace game {

class BuildingAnimation;
class EffectBase;
class WorkPanel;

class BaseMapObject : public BaseObject {
public:
    std::vector<WorkPointPtr> workPoints;
    int neededWorkers = 0;                    // units the running job needs in all
    engine::Ref<BuildingAnimation> workAnim;  // may be absent
    bool isNeedShowInfo = false;
    bool isInfoShowed = false;
    float showInfoDelay = 0.5f;
    float currShowInfoDelay = 0.0f;
    engine::Ref<WorkPanel> currWorkPanel;
    std::vector<WorkPointPtr> arrivedPoints;
    bool _isPressed = false;
    float _pressedTime = 0.0f;
    bool highlightIsInProgress = false;
    engine::Ref<EffectBase> effect;  // the looping work effect
    engine::Vector3 effectPos;
    // Raised each time a unit finishes work on the object.
    engine::Event<> workFinished_event;

    // The progress panels on screen, of every map object. Emptied when a level loads.
    static std::vector<engine::Ref<WorkPanel>> workPanels;
    static void ClearWorkPanels();

    // True while a job on the object is queued or running: the action queue sets it when it
    // queues the job and clears it when the job ends or is cancelled.
    bool IsInTaskQueue() const { return m_IsInTaskQueue; }
    void SetIsInTaskQueue(bool value) { m_IsInTaskQueue = value; }
    // neededWorkers is not 0 and exactly that many work points report an arrived unit.
    bool IsAllWorkersArrived() const;

    void Init(ObjectType objType) override;
    // The free work point whose spot is nearest (squared distance); of equally near points the
    // one listed first. None when all are held.
    WorkPointPtr GetClosestFreeWorkPoint(engine::Vector3 workerPosition) override;

    // ---- touch: a tap selects the object, a long press shows its information popup ----
    void HandleOnClick();
    void OnDown();
    void OnUp();
    void HandleOnHoverOver() {}
    void HandleOnHoverOut() {}
    void HideInfoPanel();

    // ---- work ----
    // Called by a unit that has reached its work point.
    void WorkerArrived(Unit* worker);
    // Called by a unit whose work time is over; the last of the job's units applies the result.
    virtual void WorkFinished(Unit* worker, ActionType action);
    // The work animation ended: the units working on it stop.
    virtual void OnWorkAnimFinished(BuildingAnimation* obj);
    // A scale pulse over time seconds of engine time.
    void SmoothHighlight(float deltaScale, float time);
    // The mean position of the points' spots; zero for none.
    static engine::Vector3 CenterOfPoints(const std::vector<WorkPointPtr>& points);
    // Moves up panels that overlap their neighbour in the shared list.
    static void SeparatePanels();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Popup timing; subclasses that override it run this first.
    void Update() override;
    void OnDestroy() override;

    // Whether a job on this object waits in the queue or runs.
    bool HasQueuedJob() const;
    // The popup of the object's kind: the common one here; kinds with a popup of their own
    // override both.
    virtual void ShowOwnOrCommonInfo();
    virtual void HideOwnOrCommonInfo();
    // Where something the object makes lands: the spot of a work point drawn at random when the
    // offset is zero, else the object's position plus the offset.
    engine::Vector3 LandingSpot(engine::Vector3 offset) const;
    void CreateStartWorkEffect(ActionType action);
    void CreateEndWorkEffect(ActionType action);

    bool m_IsInTaskQueue = false;

private:
    engine::Routine PressPoll();
    engine::Routine DelayedHide();
    engine::Routine Highlight(float deltaScale, float time);
    void Subscribe(bool on);

    engine::RoutineHandle _cancellationTimerToken;
    engine::RoutineHandle _cancellationHideToken;
    bool subscribedTouch_ = false;
    bool subscribedAnim_ = false;
};

class BaseBuilding : public BaseMapObject {
public:
    int level = 1;  // 1 to 3; a kind without a level in its name keeps the template's
    int maxLevel = 0;
    bool isBroken = false;

    // Level and highest level from the kind: 1 for the hall, farms, forge and lab; 3 for houses
    // and production buildings; 0 otherwise.
    void Init(ObjectType objType) override;
};

}  // namespace game
