// The unit of the healer house. Sent to a house with diseased units it goes inside for the
// action's time and heals them one by one: one when the work ends, one more as it leaves. Its
// trigger volume also heals a unit of every house it walks into or out of.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/units/Unit.h"
#include "game/units/UnitTrigger.h"

namespace game {

class House;

class Healer : public Unit {
public:
    bool isWorked = false;  // from the start of the work until the job has ended

    void OnWorkComplete() override;
    // Nothing while it works; otherwise it heals one more unit of its goal and walks home.
    void RunToHouse() override;
    void OnWorkObjectReached() override;
    engine::Routine AnimateWork(float duration, Callback callback) override;

private:
    House* GoalHouse() const;
};

// The healer's trigger volume: 0.3 s after it enters or leaves a house it heals one of the
// house's diseased units, and while inside it stands as the house's healer.
class HealerCollider : public UnitTrigger {
public:
    engine::Ref<Healer> m_UnitReference;
    engine::Ref<House> old_target;  // the house it entered last

protected:
    bool Watches(const BaseMapObject& obj) const override;
    void OnTriggerEnter(BaseMapObject* obj) override;
    void OnTriggerExit(BaseMapObject* obj) override;

private:
    // Heals one of the house's diseased units 0.3 s from now.
    static void HealAfter(House& house);
};

// The model's animation events of a healer; they do nothing.
class HealerAnimationEvents : public engine::Behaviour {
public:
    engine::Ref<Healer> target;
    void StunObject() {}
    void StunAnimFinished() {}
};

}  // namespace game
