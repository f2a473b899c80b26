// Tappable map objects: their work points, the units the running job needs and the state of the
// long-press popup; and buildings, with their level and broken flag.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "game/objects/BaseObject.h"

namespace game {

class BaseMapObject : public BaseObject {
public:
    std::vector<WorkPointPtr> workPoints;
    int neededWorkers = 0;  // units the running job needs in all
    bool isNeedShowInfo = false;
    bool isInfoShowed = false;
    float showInfoDelay = 0.5f;
    float currShowInfoDelay = 0.0f;
    std::vector<WorkPointPtr> arrivedPoints;
    bool _isPressed = false;
    float _pressedTime = 0.0f;
    bool highlightIsInProgress = false;
    engine::Vector3 effectPos;
    // Raised each time a unit finishes work on the object.
    engine::Event<> workFinished_event;

    // Flips on every tap that reaches the level controller: true while the player has claimed
    // the object for a job.
    bool IsInTaskQueue() const { return m_IsInTaskQueue; }
    void SetIsInTaskQueue(bool value) { m_IsInTaskQueue = value; }
    // neededWorkers is not 0 and exactly that many work points report an arrived unit.
    bool IsAllWorkersArrived() const;

    void Init(ObjectType objType) override;
    // The free work point whose spot is nearest (squared distance); of equally near points the
    // one listed first. None when all are held.
    WorkPointPtr GetClosestFreeWorkPoint(engine::Vector3 workerPosition) override;

protected:
    bool m_IsInTaskQueue = false;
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
