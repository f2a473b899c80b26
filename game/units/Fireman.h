// The unit that works with water and with its horn. Before a job on a tree, a seasonal object,
// the barn, a burning bridge or the first stage of the first quest it fetches water: it picks the
// well with the shortest queue it can reach by the shortest route, queues there in order of
// arrival, fills its bucket and walks to the job with it. Other jobs it does with its horn. It
// opens fern gates on its way, and it is the unit that chases gremlins off.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/units/FigureAnimator.h"
#include "game/units/Unit.h"

namespace game {

class Gremlin;
class QuestObject;
class WaterColumn;

class Fireman : public Unit {
public:
    engine::Ref<engine::GameObject> bucket;       // in the hand, walking or working with water
    engine::Ref<engine::GameObject> bucket_idle;  // at rest with water
    engine::Ref<engine::GameObject> pipe;         // the horn
    bool haveWater = false;
    engine::Ref<WaterColumn> targetWaterColumn;  // the well of the last fill
    WorkPointPtr waterColumnWorkPoint;           // the well's point held: a queue place, then water
    engine::Ref<Gremlin> currentEnemy;           // the last gremlin honked at

    // Whether a job on the object needs water.
    static bool NeedsWater(const BaseObject* obj);
    // The well to draw from: of the whole, filled wells with a free place, those with the
    // shortest queue; of them the nearest by route, the first registered on a tie. None when
    // none can be reached.
    WaterColumn* ChooseWell() const;

    bool OpensFernGates() const override { return true; }
    void CallSoundAccordingToAnimation(const std::string& animName) override;
    std::string GetAnimationNameAndEnableObjects(ActionType action,
                                                 const std::string& animName) override;
    void OnWorkComplete() override;
    void RunToWorkObject(Callback callback) override;
    void RunToHouse() override { Unit::RunToHouse(); }
    engine::Routine AnimateWork(float duration, Callback callback) override;
    engine::Routine EmptyAnimateWork(float duration, Callback callback);

    void WaterColumnReached();
    engine::Routine WaterColumn_waitQueue(Callback callback);
    void WaterColumn_StartGetWater();
    engine::Routine WaterColumn_GetWater();

    // Also leaves the well: a fireman queued or filling for a job given up neither keeps its
    // place nor sets out again with the water.
    void LeaveJob() override;

    void WaterHitFinished() { needToStopWork = true; }
    void OnGremlinReached(Gremlin* enemy);
    void HonkOnEnemyDone();
    void HonkFinished();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // No well gives water: the job is given up with its cost back and the no-well popup.
    void GiveUpWithoutWell();
    // Leaves the well's queue and gives back the place held there.
    void LeaveWell();
    bool IsQ1NotInFirstState() const;
    engine::Routine CloseHornLater(engine::Ref<QuestObject> quest);

    bool fillWalkDone_ = false;
};

// Relays the model's animation events to the fireman.
class FiremanAnimationEvents : public AnimationEventRelay {
public:
    engine::Ref<Fireman> target;

    void WaterHitFinished();
    void HonkOnEnemyDone();
    void HonkFinished();

protected:
    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace game
