/*
 * Joins two stations into a pair, restores them together and runs the cabin that carries walkers
 * between them. Init sets up the station and looks for a partner; Restore places rope and cabin
 * and starts CabinRoutine, which then moves the cabin frame by frame. A walker who boards is
 * hidden and put on a station's unitsWaiting list, and each arrival of the cabin empties one of
 * the two lists through Deliver and Teleport.
 */
#include "game/objects/Cableway.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "game/core/AppTimer.h"
#include "game/objects/Pairing.h"
#include "game/presentation/AudioManager.h"
#include "game/units/BaseMoveableObject.h"
#include "toolkit/Sprite.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// A spot that is not set falls back to the owner's own position, so callers get a usable point
// either way.
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& spot, const BaseObject& owner) {
    const engine::Transform* t = spot.Get();
    return t ? t->position() : owner.transform()->position();
}

}  // namespace

void Cableway::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    isActivated = additionalInfo_1 != 1;
    if (additionalInfo_2 == 1) {
        // The far station: the near one's cabin serves the pair and takes the build job.
        SetSprite("station_destroy_2");
        if (engine::GameObject* cabin = Cabin.Get()) engine::DestroyImmediate(cabin);
        Cabin = nullptr;
        if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
            engine::DestroyImmediate(box);
        }
    }
    Show(Rope, false);
    // A station that already has a partner keeps it and does not join the waiting list again.
    if (!otherPortal) Pair();
}

void Cableway::Pair() {
    PairWithWaiting(this, portalsHaventOtherPortal, [this](const Cableway& other) {
        return other.additionalInfo_1 == additionalInfo_1;
    });
}

void Cableway::Restore() {
    Cableway* partner = otherPortal.Get();
    Show(sparkleParticles, true);
    SetSprite("station_1");
    if (partner) partner->SetSprite("station_2");
    // The rope runs from this station's left end to the partner's right end; without a partner
    // both ends lie on this station.
    ropePoints[0] = PositionOf(LeftStationRopeStart, *this);
    ropePoints[1] = partner ? PositionOf(partner->RightStationRopeFinish, *partner)
                            : PositionOf(RightStationRopeFinish, *this);
    Show(Rope, true);
    if (engine::GameObject* cabin = Cabin.Get()) {
        if (auto* sprite = cabin->GetComponent<toolkit::Sprite>())
            sprite->SetSprite("cable_railway");
        cabin->transform()->SetPosition(PositionOf(CabinLeftStation, *this));
        cabin->SetActive(true);
        // Any earlier shuttle is stopped first, since two running loops would both move the same
        // cabin.
        StopRoutine(cabin_);
        if (partner) cabin_ = StartRoutine(CabinRoutine());
    }
    isRestore = true;
    if (partner) partner->isRestore = true;
}

engine::Routine Cableway::CabinRoutine() {
    for (;;) {
        co_await engine::NextFrame{};
        engine::GameObject* cabin = Cabin.Get();
        Cableway* partner = otherPortal.Get();
        if (!cabin || !partner) co_return;
        const engine::Vector3 goal = toRight ? PositionOf(partner->CabinRightStation, *partner)
                                             : PositionOf(CabinLeftStation, *this);
        engine::Vector3 at = cabin->transform()->position();
        const engine::Vector3 to = goal - at;
        const float length = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
        // A cabin already at its goal gets a zero direction, which avoids dividing by a length of
        // zero.
        dir = length > 0.00001f ? to / length : engine::Vector3{};
        // A fixed step per frame, scaled only by the game clock's scale: a pause stops it.
        at += dir * (speed * AppTimer::I()->gameTimeScale());
        cabin->transform()->SetPosition(at);
        const engine::Vector3 left = goal - at;
        // The squared distance is compared, so 100 means within 10 units. At speed 5 and scale 1,
        // a cabin 23 away goes to 18, 13 and then 8, where 64 is below 100 and it has arrived.
        if (left.x * left.x + left.y * left.y + left.z * left.z >= 100.0f) continue;
        if (toRight) {
            toRight = false;
            // The cabin has reached the partner, so the walkers who waited at this station are set
            // down there; the return trip serves the partner's list.
            Deliver(*this);
        } else {
            toRight = true;
            Deliver(*partner);
        }
    }
}

void Cableway::Deliver(Cableway& from) {
    // The list is taken over before the first Teleport, so a walker added during delivery stays
    // for the next trip.
    const std::vector<engine::Ref<BaseMoveableObject>> waiting = std::move(from.unitsWaiting);
    from.unitsWaiting.clear();
    for (const engine::Ref<BaseMoveableObject>& ref : waiting) {
        if (BaseMoveableObject* walker = ref.Get()) from.Teleport(walker);
    }
}

void Cableway::HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) {
    if (!isRestore || !obj) return;
    obj->isRunPaused = true;
    obj->SetVisibleCharacterModel(false);
    if (Cableway* partner = otherPortal.Get()) {
        partner->unitsWaiting.emplace_back(obj);
    } else {
        // A station without a partner has no cabin to wait for: the walker is set down here.
        unitsWaiting.emplace_back(obj);
        Deliver(*this);
    }
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(AudioClipId::sound_portal, 0.0f);
}

void Cableway::Teleport(BaseMoveableObject* obj) {
    if (!obj) return;
    const Cableway* partner = otherPortal.Get();
    const engine::Vector3 to = partner ? partner->transform()->position() : transform()->position();
    const engine::Vector3 was = obj->transform()->position();
    // Only x and y change; the walker keeps its own depth.
    obj->SetPosition({to.x, to.y, was.z});
    obj->ContinueRunAnimation();
    obj->isRunPaused = false;
    obj->SetVisibleCharacterModel(true);
}

}  // namespace game
