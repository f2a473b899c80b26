#include "game/units/Humorist.h"

#include "game/core/AppTimer.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"

namespace game {

float Humorist::SpeedUpTime() const {
    const House* house = objectHouse.Get();
    if (!house) return 20.0f;
    switch (house->level) {
        case 2:
            return 30.0f;
        case 3:
            return 40.0f;
        default:
            return 20.0f;
    }
}

void Humorist::OnWorkObjectReached() {
    SetVisibleCharacterModel(false);
    Unit::OnWorkObjectReached();
}

engine::Routine Humorist::AnimateWork(float duration, Callback callback) {
    // The stay does not wait for other units and the boosts do not shorten it.
    PlayAnimation(ActionType::Act_None, "idle");
    currentTime = 0.0f;
    maxTime = SpeedUpTime();
    PlayAnimation(currentAction, "Work");
    CallSoundAccordingToAction(currentAction);
    while (currentTime < maxTime) {
        currentTime += AppTimer::I()->gameDTime();
        if (WorkPanel* panel = currWorkPanel.Get()) panel->UpdateFill(maxTime, currentTime);
        co_await engine::NextFrame{};
    }
    // The cycle's own completion, not the early end above.
    Unit::OnWorkComplete();
}

void Humorist::OnWorkComplete() {
    if (IsStaying()) {
        maxTime = 0.0f;
        return;
    }
    // The cycle ending a job that never stayed (a broken building); once the job is over, a
    // breakdown's repeated calls find nothing to end.
    if (currentAction != ActionType::Act_None) Unit::OnWorkComplete();
}

void Humorist::RunToHouse() {
    SetVisibleCharacterModel(true);
    Unit::RunToHouse();
}

// ---- the trigger ----

bool HumoristCollider::Watches(const BaseMapObject& obj) const {
    return dynamic_cast<const ProductionBuilding*>(&obj) != nullptr;
}

void HumoristCollider::Claim(BaseMapObject* obj) {
    Humorist* humorist = m_UnitReference.Get();
    auto* building = dynamic_cast<ProductionBuilding*>(obj);
    if (!humorist || !building || building->CurrentHumorist()) return;
    // Only the building it was sent to: one passed on the way gets no boost.
    if (humorist->target.Get() != building) return;
    building->SetCurrentHumorist(humorist);
}

void HumoristCollider::OnTriggerEnter(BaseMapObject* obj) {
    Claim(obj);
}

void HumoristCollider::OnTriggerExit(BaseMapObject* obj) {
    auto* building = dynamic_cast<ProductionBuilding*>(obj);
    if (building && building->CurrentHumorist() == m_UnitReference.Get()) {
        building->SetCurrentHumorist(nullptr);
    }
}

void HumoristCollider::OnTriggerStay() {
    // A humorist still inside takes over when the one that held the building leaves.
    for (const engine::Ref<BaseMapObject>& ref : Overlapping()) Claim(ref.Get());
}

}  // namespace game
