// A gate of a portal pair: while active it moves walkers to its partner at once. Gates pair when
// the level loads, by equal first and second parameters; a first parameter of 1 places the pair
// inactive until a build job on either gate activates both.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/objects/BaseMapObject.h"

namespace game {

class BaseMoveableObject;

class Portal : public BaseBuilding {
public:
    bool isActivated = false;
    engine::Ref<Portal> otherPortal;
    // Gates of the running level still waiting for a partner.
    static inline std::vector<engine::Ref<Portal>> portalsHaventOtherPortal;

    void Init(ObjectType objType) override;
    // Activates the pair unless the gate is active already.
    void Activate();
    void Activate(bool activateOtherPortal);

    // Called on the far gate of the pair when a walker reaches the near one: the walker stands
    // at this gate at once, with the teleport shown at both.
    virtual void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj);

    // A level that is cleared leaves no gate waiting for a partner.
    static void ClearUnpaired() { portalsHaventOtherPortal.clear(); }

private:
    void Pair();
};

}  // namespace game
