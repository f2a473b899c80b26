// Diseases of units: on a level that switches them on, one unit of a house falls ill at random
// intervals of game time, counted from the moment the player dismissed the level's start
// message. A unit kind never falls ill down to its last healthy unit.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/Types.h"

namespace game {

class ObjectsManager;

class DiseaseUnitManager : public engine::Behaviour {
public:
    // The healthy units of the house family of objtype (worker, wizard, fireman or humorist
    // houses); 0 for any other type.
    int getCountFreeUnit(ObjectType objtype) const;
    // The same for a unit kind: firemen, humorists and wizards have their houses, every other
    // kind counts the worker houses.
    int getCountFreeUnit(ResourceType unittype) const;
    // The same count over the scene's registry, for a scene without a manager.
    static int CountHealthyUnits(ResourceType unittype);
    // Draws the next interval between timeMin and timeMax, both ends included.
    void setTime();

    engine::Ref<ObjectsManager> objectsManager;              // the scene's registry when left empty
    std::vector<engine::Ref<engine::GameObject>> buildings;  // houses that may fall ill now
    std::vector<engine::Ref<engine::GameObject>> buffbuildings;  // every house that may fall ill
    int brokeIndex = 0;
    bool timeCheck = true;
    float time = 0.0f;
    float timeMin = 15.0f;
    float timeMax = 25.0f;
    bool timerUnlocked = false;
    bool gamestart = false;
    bool firstdiseased = false;

protected:
    void Start() override;
    void Update() override;

private:
    ObjectsManager* Registry() const;
    void FillCandidates();
    void MakeIll();
    engine::Routine TakeTimes();
    engine::Routine FillAgain();
};

}  // namespace game
