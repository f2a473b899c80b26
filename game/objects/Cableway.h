// A station of a cableway pair. Stations pair when the level loads, by equal first parameters; a
// second parameter of 1 marks the far station, which has no cabin and takes no taps. A build job
// on the near station restores both; from then on its cabin shuttles between the two for the
// rest of the level and carries across the walkers waiting at either end.
#pragma once

#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/objects/BaseMapObject.h"

namespace game {

class BaseMoveableObject;

class Cableway : public BaseBuilding {
public:
    bool isActivated = false;  // the walking rules read isRestore instead
    engine::Ref<engine::GameObject> Cabin;
    engine::Ref<engine::GameObject> Rope;  // shown once restored, between ropePoints
    std::array<engine::Vector3, 2> ropePoints{};
    engine::Ref<engine::Transform> LeftStationRopeStart;
    engine::Ref<engine::Transform> RightStationRopeFinish;
    engine::Ref<engine::Transform> CabinLeftStation;
    engine::Ref<engine::Transform> CabinRightStation;
    engine::Ref<Cableway> otherPortal;  // the partner station
    // Stations of the running level still waiting for a partner.
    static inline std::vector<engine::Ref<Cableway>> portalsHaventOtherPortal;
    // Walkers waiting at this station for the cabin.
    std::vector<engine::Ref<BaseMoveableObject>> unitsWaiting;
    engine::Ref<engine::GameObject> sparkleParticles;
    bool isRestore = false;
    bool toRight = true;
    float speed = 5.0f;  // per frame at game time scale 1
    engine::Vector3 dir;

    void Init(ObjectType objType) override;
    // The build job has finished: both stations are restored and the cabin starts.
    void Restore();

    // Called on the station at the walker's next point, so the walker stands at its partner:
    // it boards (paused and hidden) and waits there for the cabin.
    virtual void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj);
    // Sets the walker down at this station's partner and lets it walk on.
    void Teleport(BaseMoveableObject* obj);

    // A level that is cleared leaves no station waiting for a partner.
    static void ClearUnpaired() { portalsHaventOtherPortal.clear(); }

private:
    void Pair();
    engine::Routine CabinRoutine();
    // Delivers every walker waiting at `from` by its Teleport and empties its list.
    static void Deliver(Cableway& from);

    engine::RoutineHandle cabin_;
};

}  // namespace game
