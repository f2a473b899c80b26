// The mimic chest: a running treasure chest that walks an enemy path like a gremlin and chatters
// all the while. Every tap makes it blink and the third kills it: as it dies it spills 3 to 6 each
// of food, gem, stone and wood to the player. One not caught runs its path out and back, then
// home, and leaves.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/units/EnemyWalker.h"
#include "game/units/FigureAnimator.h"

namespace game {

class Chest;

// Relays the dying animation's event to the chest.
class ChestAnimationEvents : public AnimationEventRelay {
public:
    engine::Ref<Chest> m_Target;
    void DeadEvent();

protected:
    void OnAnimationEvent(const std::string& name) override;
};

class Chest : public EnemyWalker {
public:
    static constexpr const char* kDeadTriggerName = "Dead";
    static constexpr const char* kBlinkBoolName = "Blink";

    unsigned int m_DeadClickCount = 3;
    int m_ClickCount = 0;
    engine::Ref<engine::AudioSource> m_ChestSource;
    // Set for the frame of a blink.
    bool blink = false;

    // Caught: the dying animation is playing or over, and later taps do nothing.
    bool IsCaught() const { return caught_; }
    bool IsPaidOut() const { return paid_; }

    void HandleOnClick() override;
    // At the dying animation's event: pays out once and leaves.
    void OnDead();
    void RunToSpawnPoint();

protected:
    void Start() override;
    void OnDisable() override;
    engine::AudioSource* OwnSound() const override { return m_ChestSource.Get(); }
    void OnPathEnd() override { RunToSpawnPoint(); }

private:
    engine::Routine BlinkRoutine();

    engine::RoutineHandle m_CurrentBlinkRoutine;
    bool caught_ = false;
    bool paid_ = false;
    bool gone_ = false;
};

}  // namespace game
