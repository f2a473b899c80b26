// The hidden artefact of a level: once the level has run for its reveal time the first artefact
// not yet found shows for a while; tapped then, it flies into the level's artefact panel and is
// entered in the profile for good. Finding the last of the thirty earns the AllArtefacts trophy.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "toolkit/Sprite.h"

namespace game {

class BaseObject;
class GameArtefactsPanel;
class ObjectsManager;

class ArtefactsManager : public engine::Behaviour {
public:
    // True when the registry holds an artefact whose profile slot is still empty.
    bool IsArtefactEnabled() const;
    // The player tapped the shown artefact.
    void EarnArtefact();
    void setTime() { time = timeMax; }

    // The profile slot an artefact object stands for (its additionalInfo_1 less one), or -1 with
    // an error in the log when that names no slot.
    static int SlotOf(const BaseObject& artefact);

    engine::Ref<ObjectsManager> objectsManager;
    engine::Ref<engine::Transform> movedArtefact;
    engine::Ref<GameArtefactsPanel> gameArtefactsPanel;
    std::vector<engine::Ref<engine::GameObject>> artefacts;
    engine::Ref<toolkit::Sprite> artefact_image;
    bool timeCheck = true;
    float time = 0.0f;
    float timeMax = 25.0f;
    float timeShow = 25.0f;
    bool timerUnlocked = false;
    bool gamestart = false;
    bool timeArtefactCheck = true;
    float artefactTime = 0.0f;
    bool isArtefactShow = false;
    bool IsShowArtefactFlyAnim = false;
    float speedmove = 0.01f;
    engine::Vector3 waypoint;

protected:
    void Start() override;
    void Update() override;

private:
    void FillCandidates();
    void Reveal();
    void HideShown();
    void StepFlight();
    engine::Routine TakeTimes();
    engine::Routine FillAgain();
    engine::Routine ShowFound();
    ObjectsManager* Registry() const;
    BaseObject* FirstCandidate() const;
};

}  // namespace game
