/*
 * Heals a house's units by two separate ways: the healer's own job, and a trigger volume that acts
 * on houses it enters or leaves. In the job, AnimateWork sets isWorked, which holds RunToHouse
 * back until OnWorkComplete clears it.
 */
#include "game/units/Healer.h"

#include "game/objects/House.h"

namespace game {

House* Healer::GoalHouse() const {
    return dynamic_cast<House*>(target.Get());
}

void Healer::OnWorkComplete() {
    Unit::OnWorkComplete();
    if (House* house = GoalHouse()) house->HealWorker();
    // Cleared last, so a RunToHouse call made while the base handler runs is still ignored.
    isWorked = false;
}

void Healer::RunToHouse() {
    if (isWorked) return;
    if (House* house = GoalHouse()) {
        house->HealWorker();
        house->isHealing = false;
    }
    // Undoes the hiding in OnWorkObjectReached; without it the healer would walk home unseen.
    SetVisibleCharacterModel(true);
    Unit::RunToHouse();
}

void Healer::OnWorkObjectReached() {
    SetVisibleCharacterModel(false);
    Unit::OnWorkObjectReached();
}

engine::Routine Healer::AnimateWork(float duration, Callback callback) {
    if (House* house = GoalHouse()) house->isHealing = true;
    isWorked = true;
    return Unit::AnimateWork(duration, std::move(callback));
}

// ---- the trigger ----

bool HealerCollider::Watches(const BaseMapObject& obj) const {
    return dynamic_cast<const House*>(&obj) != nullptr;
}

void HealerCollider::HealAfter(House& house) {
    // Timed on the house: the healer may be out of play by then (home, or gone in).
    engine::Ref<House> ref(&house);
    house.Invoke(0.3f, [ref] {
        if (House* h = ref.Get()) h->HealWorker();
    });
}

void HealerCollider::OnTriggerEnter(BaseMapObject* obj) {
    auto* house = dynamic_cast<House*>(obj);
    old_target = house;
    if (!house) return;
    HealAfter(*house);
    // The first healer keeps the house; a second one entering does not replace it, and on exit a
    // healer clears only its own entry.
    if (!house->CurrentHealer()) house->SetCurrentHealer(m_UnitReference.Get());
}

void HealerCollider::OnTriggerExit(BaseMapObject* obj) {
    if (House* last = old_target.Get()) {
        last->isHealing = false;
        HealAfter(*last);
    }
    auto* house = dynamic_cast<House*>(obj);
    if (house && house->CurrentHealer() == m_UnitReference.Get()) house->SetCurrentHealer(nullptr);
}

}  // namespace game
