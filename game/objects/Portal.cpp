/*
 * Gates look for a partner in Init, are switched on as a pair, and set down the walkers that
 * entered at the other gate. Init takes the activity from the first parameter, which both gates of
 * a pair have in common, so the two start in the same state. While the level loads they share the
 * static waiting list; afterwards each gate holds the other.
 */
#include "game/objects/Portal.h"

#include <algorithm>
#include <string>

#include "engine/Transform.h"
#include "game/objects/Pairing.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/units/BaseMoveableObject.h"

namespace game {

namespace {

constexpr const char* kDisabled = "_disabled";

void ShowTeleport(Portal& portal) {
    EffectManager* effects = EffectManager::I();
    if (!effects) return;
    const engine::Vector3 at = portal.transform()->position() + engine::Vector3{0.0f, 0.0f, -20.0f};
    EffectBase* shown = effects->CreateEffect(EffectType::kEffect_FarmGrow, at, nullptr, false);
    if (shown) shown->Play();
    portal.effect = shown;
}

}  // namespace

void Portal::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    isActivated = additionalInfo_1 != 1;
    if (!otherPortal) Pair();
}

void Portal::Pair() {
    // Both parameters must agree: two gates with 0 and 5 pair up, while one with 1 and 5 goes on
    // waiting.
    PairWithWaiting(this, portalsHaventOtherPortal, [this](const Portal& other) {
        return other.additionalInfo_1 == additionalInfo_1 &&
               other.additionalInfo_2 == additionalInfo_2;
    });
}

void Portal::Activate() {
    if (!isActivated) Activate(true);
}

void Portal::Activate(bool activateOtherPortal) {
    isActivated = true;
    const std::size_t at = spriteName.find(kDisabled);
    if (at != std::string::npos) spriteName.erase(at, std::string(kDisabled).size());
    if (activateOtherPortal) {
        // The false stops the call at the partner; with true the two gates would activate each
        // other without end.
        if (Portal* other = otherPortal.Get()) other->Activate(false);
    }
}

void Portal::HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) {
    if (!isActivated || !obj) return;
    const engine::Transform* spot =
        fakeWorkPoint && fakeWorkPoint->visualPoint ? fakeWorkPoint->visualPoint.Get() : nullptr;
    const engine::Vector3 exit = spot ? spot->position() : transform()->position();
    const engine::Vector3 was = obj->transform()->position();
    // Only x and y change, so the walker keeps its own depth.
    obj->SetPosition({exit.x, exit.y, was.z});
    ShowTeleport(*this);
    if (Portal* other = otherPortal.Get()) ShowTeleport(*other);
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(AudioClipId::sound_portal, 0.0f);
}

}  // namespace game
