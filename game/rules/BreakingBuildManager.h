// Breakdowns of production buildings: on a level that switches them on, one building after
// another breaks at random intervals of game time, counted from the moment the player dismissed
// the level's start message. An intact workshop house on the level ends them for good.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class House;
class ObjectsManager;

class BreakingBuildManager : public engine::Behaviour {
public:
    // Draws the next interval between timeMin and timeMax, both ends included.
    void setTime();

    // The registry whose scene children are the level's map objects; the scene's registry when
    // left empty.
    engine::Ref<ObjectsManager> objectsManager;
    std::vector<engine::Ref<engine::GameObject>> buildings;  // every production building
    std::vector<engine::Ref<House>> workshopHouses;
    bool ActiveWorkshopEnabled = false;
    int brokeIndex = 0;
    bool timeCheck = true;
    float time = 0.0f;
    float timeMin = 15.0f;
    float timeMax = 25.0f;
    bool timerUnlocked = false;
    bool gamestart = false;
    bool brokeComplete = false;  // the last round broke a building that was still intact
    bool firstbroken = false;

    // Raised on level 12 after a round that broke an intact building: the level's tutorial
    // explains repairs then. It is the tutorial's to count the first call only.
    engine::Event<> brokenBuilding_event;

protected:
    void Start() override;
    void Update() override;

private:
    ObjectsManager* Registry() const;
    void FillCandidates();
    void CheckWorkshops();
    void ScanWorkshops();
    void BreakBuilding();
    bool CandidateVanished() const;
    engine::Routine TakeTimes();
    engine::Routine FillAgain();
};

}  // namespace game
