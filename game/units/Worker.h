// The ordinary unit: it builds, upgrades, works, enables and repairs buildings, clears obstacles
// and gathers piles. On top of the job cycle it picks its tool and animation from the action and
// the goal's kind, carries pile amounts and a resource icon home, and makes the tool effects and
// sounds its animation events call for.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/presentation/PresentationTypes.h"
#include "game/units/Unit.h"
#include "toolkit/Sprite.h"

namespace game {

class Worker : public Unit {
public:
    engine::Ref<engine::GameObject> pick;
    engine::Ref<engine::GameObject> hammer;
    engine::Ref<engine::GameObject> axe;
    engine::Ref<engine::GameObject> bag;  // may be missing
    engine::Ref<engine::Transform> pickEffectTransform;
    engine::Ref<engine::Transform> hummerEffectTransform;
    engine::Ref<engine::Transform> axeEffectTransform;
    engine::Ref<toolkit::Sprite> ico_res;  // the resource carried home
    bool isProductionBuildingWorker = false;
    // Where credited resources fly up from; zero means the unit's own position.
    engine::Vector3 EffectGetResPos;
    engine::Vector3 effectPos;

    void CallSoundAccordingToAnimation(const std::string& animName) override {}
    std::string GetAnimationNameAndEnableObjects(ActionType action,
                                                 const std::string& animName) override;
    void StartRunToWorkObject(BaseObject* objTowork) override;
    void OnWorkComplete() override;
    void RunToHouse() override { Unit::RunToHouse(); }
    // A production building's worker tapped on its way: where it was tapped.
    engine::Vector3 RewardEffectPosition() const override;

    // A tap on a production building's own worker: it stands at its goal at the next step.
    void HandleOnClick();
    void Spawn_PickEffect();
    void Spawn_HummerEffect();
    void Spawn_AxeEffect();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SpawnToolEffect(const engine::Ref<engine::Transform>& spot, EffectType type);
    bool subscribedClick_ = false;
};

// Relays the model's animation events to the worker and plays the tool sounds.
class WorkerAnimationEvents : public engine::Behaviour {
public:
    engine::Ref<Worker> target;

    void Spawn_PickEffect();
    void Spawn_HummerEffect();
    void Spawn_AxeEffect();
    void Spawn_TakeEffect();
};

}  // namespace game
