// The unit that speeds up production: sent to a production building it walks there, goes out of
// sight inside and stays 20, 30 or 40 s of game time by its house's level. While it is inside
// the building counts it as its humorist and works at double pace. The rest is the job cycle.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/units/Unit.h"
#include "game/units/UnitTrigger.h"

namespace game {

class Humorist : public Unit {
public:
    float currentTime = 0.0f;  // game seconds of the current stay
    float maxTime = 0.0f;      // length of the current stay; 0 ends it at the next step

    // 20 without a house; by the house's level 20, 30 or 40 (any other level 20).
    float SpeedUpTime() const;
    bool IsStaying() const { return IsRoutineRunning(work_); }

    void OnWorkObjectReached() override;
    engine::Routine AnimateWork(float duration, Callback callback) override;
    void RunToHouse() override;
    // Ends the stay at its next step (a breakdown of the building calls it every frame). Outside
    // a stay, on a job not yet ended, it is the cycle's completion; otherwise nothing.
    void OnWorkComplete() override;
};

// The humorist's trigger volume: it becomes the current humorist of the production building it
// was sent to while the two overlap. A building passed on the way is left alone, and a building
// whose humorist leaves passes to another humorist still inside.
class HumoristCollider : public UnitTrigger {
public:
    engine::Ref<Humorist> m_UnitReference;

protected:
    bool Watches(const BaseMapObject& obj) const override;
    void OnTriggerEnter(BaseMapObject* obj) override;
    void OnTriggerExit(BaseMapObject* obj) override;
    void OnTriggerStay() override;

private:
    void Claim(BaseMapObject* obj);
};

// The model's animation events of a humorist; they do nothing.
class HumoristAnimationEvents : public engine::Behaviour {
public:
    engine::Ref<Humorist> target;
    void StunObject() {}
    void StunAnimFinished() {}
};

}  // namespace game
