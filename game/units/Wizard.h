// The unit that works by casting: on build, upgrade, removal and enable jobs it plays one cast
// stretched over the job's work time; the cast leaves a burst of particles on the target and, on
// a troll or a sleeper, brings it down a second later. The rest is the unit's job cycle.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/units/FigureAnimator.h"
#include "game/units/Unit.h"

namespace game {

class Wizard : public Unit {
public:
    static constexpr const char* kCastState = "druidCast";

    // The template the cast's particles are made from, copied onto the target for each cast.
    std::string effect_cast = "wizard_castEffect";
    // The cast animation; its length retimes the cast to the job's work time.
    FigureAnimator::Clip castClip;

    std::string GetAnimationNameAndEnableObjects(ActionType action,
                                                 const std::string& animName) override;
    float GetAnimationSpeed(int animNameHash) override;
    using BaseMoveableObject::GetAnimationSpeed;
    void OnWorkComplete() override;
    engine::Routine AnimateWork(float duration, Callback callback) override;
    void CallSoundAccordingToAction(ActionType actType) override {}

    // The cast reaches the target: particles there, and a troll or sleeper goes down 1 s later.
    void SpawnCastEffect();
    // The cast is over: the work ends.
    void CastEffectEnded() { needToStopWork = true; }

protected:
    void Start() override;
};

// Relays the cast animation's events to the wizard and plays the cast sound.
class WizardAnimationEvents : public AnimationEventRelay {
public:
    engine::Ref<Wizard> target;

    void SpawnCastEffect();
    void CastEffectEnded();

protected:
    void OnAnimationEvent(const std::string& name) override;
};

}  // namespace game
