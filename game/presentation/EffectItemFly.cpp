/*
 * Carries an effect's object along an arc, with a star trail beside it. A kind's Play marks the
 * start, sets its picture and hands both ends to the shared flight, whose routine moves the object
 * a little each frame. After the landing the routine awaits the kind's own ending, which lets the
 * trail fade and then calls Stop.
 */
#include "game/presentation/EffectItemFly.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/objects/BaseObject.h"
#include "game/objects/Obstacle.h"
#include "toolkit/Sprite.h"

namespace game {

namespace {
constexpr float kNoDistance = 1e-5f;
}

engine::Vector3 EffectFlight::ArcPoint(engine::Vector3 from, engine::Vector3 to, float height,
                                       float travelled) {
    from.z = to.z;  // the flight runs at the target's depth
    const engine::Vector3 delta = to - from;
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Two points this close give no usable direction, and the division below needs a length above
    // zero.
    if (d <= kNoDistance) return to;
    const engine::Vector3 dir = delta * (1.0f / d);
    // The middle control point only pulls the curve, so the path tops out below it: with both ends
    // at y 0 and height 100 the object peaks at y 50, halfway along.
    const engine::Vector3 p1{from.x + dir.x * d / 2.0f, std::max(from.y, to.y) + height,
                             from.z + dir.z * d / 2.0f};
    // Never past the target, however long the last frame was.
    const float t = std::clamp(travelled / d, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return from * (u * u) + p1 * (2.0f * t * u) + to * (t * t);
}

// Both ends are stored before the routine starts, because Fly reads them from the fields.
void EffectFlight::StartFlight(engine::Vector3 fromPos, engine::Vector3 toPos) {
    from = fromPos;
    to = toPos;
    StartRoutine(Fly());
}

engine::Routine EffectFlight::Fly() {
    engine::Vector3 start = from;
    start.z = to.z;
    const engine::Vector3 delta = to - start;
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (engine::ParticleSystem* stars = starParticles.Get()) stars->Play();
    float s = 0.0f;
    while (s < d) {
        s += Speed() * AppTimer::I()->guiDTime();
        transform()->SetPosition(ArcPoint(start, to, ArcHeight(), s));
        co_await engine::NextFrame();
    }
    // With no distance to cover the loop never runs, and this line alone puts the object on the
    // target.
    transform()->SetPosition(to);
    co_await Ending();
}

// ---- EffectItemFly ----

void EffectItemFly::Play(engine::Vector3 fromPos, engine::Vector3 toPos, ObjectType type) {
    BeginPlay();
    itemType = type;
    // The item looks as an obstacle of its kind does on the map.
    if (toolkit::Sprite* picture = obstacle.Get()) {
        const Obstacle::ItemLook* look = Obstacle::FindItemLook(type);
        picture->SetSprite(look ? std::string(look->sprite)
                                : BaseObject::GetSpriteName(type, 0, 0));
    }
    StartFlight(fromPos, toPos);
}

engine::Routine EffectItemFly::Ending() {
    co_await engine::WaitSeconds(0.15f);
    if (engine::ParticleSystem* stars = starParticles.Get()) stars->Stop();
    Stop();
}

// ---- EffectSeed ----

void EffectSeed::Play(engine::Vector3 fromPos, engine::Vector3 toPos, int seedIndex) {
    BeginPlay();
    if (toolkit::Sprite* seed = seedSprite.Get()) {
        seed->SetCollection(seedAtlas);
        seed->SetSprite("seed_magic_tree_" + std::to_string(seedIndex));
    }
    StartFlight(fromPos, toPos);
}

engine::Routine EffectSeed::Ending() {
    co_await engine::WaitSeconds(2.0f);
    if (engine::ParticleSystem* stars = starParticles.Get()) stars->Stop();
    co_await engine::WaitSeconds(0.5f);
    Stop();
}

}  // namespace game
