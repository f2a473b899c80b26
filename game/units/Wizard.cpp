/*
 * Plays a single cast for build, upgrade, removal and enable jobs, paced so that the clip fills
 * the work time. The clip's events arrive at WizardAnimationEvents, which passes them to the
 * wizard: one spawns the burst on the goal, the other sets needToStopWork to end the work. The
 * goal is looked up again at each step, so one that vanished midway is simply skipped.
 */
#include "game/units/Wizard.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/core/Schedule.h"
#include "game/data/EnumNames.h"
#include "game/objects/Obstacle.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {

using A = ActionType;
using O = ObjectType;

bool CastsFor(ActionType action) {
    return action == A::Act_Obj_Build || action == A::Act_Obj_Upgrade ||
           action == A::Act_Obst_Remove || action == A::Acr_Obj_Enable;
}

// Quest objects and the quest landmarks play the cast at the plain work pace.
bool CastsAtPlainPace(const BaseObject& goal) {
    if (EnumName(goal.objectType).starts_with("Obj_uniqobjquest_q")) return true;
    return goal.objectType == O::Obj_Obelisk || goal.objectType == O::Obj_Flyship ||
           goal.objectType == O::Obj_Rudnik || goal.objectType == O::Obj_Crystals ||
           goal.objectType == O::Obj_Kuvshin;
}

}  // namespace

void Wizard::Start() {
    Unit::Start();
    if (FigureAnimator* a = animator.Get()) a->SetClip(kCastState, castClip);
}

std::string Wizard::GetAnimationNameAndEnableObjects(ActionType action,
                                                     const std::string& animName) {
    // Casting jobs ignore animName and bypass the base method; other actions keep the base choice.
    if (CastsFor(action)) return kCastState;
    return BaseMoveableObject::GetAnimationNameAndEnableObjects(action, animName);
}

float Wizard::GetAnimationSpeed(int animNameHash) {
    // The hash is taken over the state's full path, layer name included, and computed once for all
    // wizards.
    static const int cast = FigureAnimator::StringToHash(std::string("Base Layer.") + kCastState);
    const float c = WorkSpeedCoeff();
    const BaseObject* goal = target.Get();
    const float length = castClip.length;
    // Walls count as 3 seconds of work whatever their own time, and are tested before the plain
    // pace cases. With a 1.5 s clip and c = 2, the cast has 3 / 2 = 1.5 s, so the speed is 1.
    if (goal && goal->IsWall() && animNameHash == cast) return length / (3.0f / c);
    if (!goal || CastsAtPlainPace(*goal) || animNameHash != cast) {
        return Unit::GetAnimationSpeed(animNameHash);
    }
    // The work time with the cycle's fallback: a job without a time of its own never makes the
    // cast infinitely fast.
    const float time = WorkTime();
    if (time <= 0.0f) return Unit::GetAnimationSpeed(animNameHash);
    // A 2 s clip on an 8 s job with c = 2 must last 4 s, so it plays at 0.5.
    return length / (time / c);
}

engine::Routine Wizard::AnimateWork(float duration, Callback callback) {
    // This is a plain function, not a coroutine, so the flag is set at the call, before the base
    // routine is created.
    objectToWorkHaveAnimation = true;
    return Unit::AnimateWork(duration, std::move(callback));
}

void Wizard::OnWorkComplete() {
    // Both flags are set before the base step runs, so a wizard heads home even from a job without
    // a reward.
    needToReturnHomeAfterWork = true;
    isFree = true;
    Unit::OnWorkComplete();
}

void Wizard::SpawnCastEffect() {
    BaseObject* goal = target.Get();
    if (!goal) return;
    const engine::Vector3 at = goal->transform()->position() + engine::Vector3{0.0f, 0.0f, -10.0f};
    if (engine::Templates::IsRegistered(effect_cast)) {
        if (engine::GameObject* burst = engine::Instantiate(effect_cast, at)) {
            burst->SetActive(true);
            // Each cast makes its own burst, so each is removed after 4 seconds or they would pile
            // up.
            engine::Destroy(burst, 4.0f);
        }
    }
    // The fall waits on the game clock, so a pause holds it; a target gone by then is spared.
    if (auto* sleeper = dynamic_cast<Sleepyhead*>(goal)) {
        Schedule::Action(
            sleeper, [sleeper] { sleeper->PlayDeathAnim(); }, 1.0f, true);
    } else if (auto* troll = dynamic_cast<Troll*>(goal)) {
        Schedule::Action(
            troll, [troll] { troll->PlayDeathAnim(); }, 1.0f, true);
    }
}

// ---- animation events ----

void WizardAnimationEvents::OnAnimationEvent(const std::string& name) {
    // The strings must match the event names in the cast clip; other names are ignored.
    if (name == "SpawnCastEffect") SpawnCastEffect();
    if (name == "CastEffectEnded") CastEffectEnded();
}

void WizardAnimationEvents::SpawnCastEffect() {
    if (Wizard* wizard = target.Get()) wizard->SpawnCastEffect();
    if (AudioManager* audio = AudioManager::I())
        audio->PlaySound(AudioClipId::sound_druid_cast, 0.0f);
}

void WizardAnimationEvents::CastEffectEnded() {
    if (Wizard* wizard = target.Get()) wizard->CastEffectEnded();
}

}  // namespace game
