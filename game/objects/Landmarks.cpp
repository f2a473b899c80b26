/*
 * Switches scenery between its broken and restored looks and runs its glows, particles and sounds.
 * A landmark's Init runs the base Init first and then sets up the broken look, while Restore sets
 * isRestore and then changes the sprite or shows the extra parts. Lantern stands outside Landmark
 * with a flag of its own, and Barn goes through SetState because it has a middle stage. The
 * guardians here only idle, make their sound and drop their particles.
 */
#include "game/objects/Landmarks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/Schedule.h"
#include "game/objects/ObjectParts.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/GameLogicManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace game {

namespace {

using namespace parts;

void SetAlpha(toolkit::Sprite& sprite, float alpha) {
    engine::Color c = sprite.color();
    c.a = alpha;
    sprite.SetColor(c);
}

}  // namespace

// ---- the glow ----

engine::Routine ShineCycle(engine::Ref<toolkit::Sprite> glow) {
    // The step is a direction, 1 or -1, and alpha moves by 0.5 a second: 2 seconds up, 2 down.
    // With a frame of 0.02 seconds it changes by 0.01. The turn is tested after the write, so
    // alpha can pass 0 or 1 slightly before it comes back.
    float step = 1.0f;  // rising, then falling
    for (;;) {
        toolkit::Sprite* sprite = glow.Get();
        // The glow is looked up anew each frame, and the cycle ends once it is gone.
        if (!sprite) co_return;
        const float alpha = sprite->color().a + step * 0.5f * engine::Time::deltaTime();
        SetAlpha(*sprite, alpha);
        if (step > 0.0f && alpha >= 1.0f) step = -1.0f;
        if (step < 0.0f && alpha <= 0.0f) step = 1.0f;
        co_await engine::NextFrame{};
    }
}

// Each call starts another cycle, and two on one glow would both move its alpha. A lantern gets
// one from Init if it stands intact, otherwise from Restore.
void StartShining(engine::Behaviour& owner, const engine::Ref<toolkit::Sprite>& glow) {
    toolkit::Sprite* sprite = glow.Get();
    if (!sprite) return;
    sprite->gameObject()->SetActive(true);
    SetAlpha(*sprite, 0.0f);
    owner.StartRoutine(ShineCycle(glow));
}

// ---- lantern ----

void Lantern::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    isDestroyed = additionalInfo_1 == 1;
    if (!isDestroyed) StartShining(*this, shinwSprite);
}

void Lantern::Restore() {
    isDestroyed = false;
    SetStageSprite("lantern");
    StartShining(*this, shinwSprite);
    PlaySound(AudioClipId::sound_lantern);
}

// ---- the landmarks restored once ----

std::string Landmark::Numbered(const std::string& prefix, const std::string& suffix) const {
    // With additionalInfo_2 at 2, "beehive_" and "_destroy" give "beehive_2_destroy".
    return prefix + std::to_string(additionalInfo_2) + suffix;
}

void Castle::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    // The castle has no broken sprite: its own is switched off here and Restore switches it on
    // again.
    if (auto* sprite = GetComponent<toolkit::Sprite>()) sprite->SetEnabled(false);
    RebuildSpriteCollider();
}

void Castle::Restore() {
    Landmark::Restore();
    if (auto* sprite = GetComponent<toolkit::Sprite>()) sprite->SetEnabled(true);
    SetActive(m_Particles, true);
    StartRoutine(Pulse());
}

engine::Routine Castle::Pulse() {
    auto* sprite = GetComponent<toolkit::Sprite>();
    if (!sprite) co_return;
    const engine::Color colour = sprite->color();
    for (;;) {
        const float t = engine::Time::time();
        // The remainder of time over 2 seconds, clamped against rounding. Alpha is then 1 minus
        // its distance from 1: at time 2.5 the remainder is 0.5 and alpha 0.5, at 3 alpha is 1, at
        // 4 it is 0. The phase follows engine time, not the moment of the restore.
        const float r = std::clamp(t - 2.0f * std::floor(t / 2.0f), 0.0f, 2.0f);
        engine::Color c = colour;
        c.a = 1.0f - std::fabs(r - 1.0f);
        sprite->SetColor(c);
        co_await engine::NextFrame{};
    }
}

void Beehives::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetStageSprite(Numbered("beehive_", "_destroy"));
}

void Beehives::Restore() {
    Landmark::Restore();
    SetStageSprite(Numbered("beehive_"));
    Schedule::Action(this, &Beehives::ShowBees, 1.5f, true);
}

void Beehives::ShowBees() {
    SetActive(bees, true);
}

void Guardian::HideBees() {
    engine::Vector3 at = transform()->position();
    at.y -= 60.0f;
    at.z -= 10.0f;
    if (EffectManager* effects = EffectManager::I()) {
        effects->CreateEffect(EffectType::kEffect_CommonMagic, at, nullptr, true);
    }
    // Only the particles are switched off; the bees part and the object itself stay as they are.
    SetActive(beesParticles, false);
}

void Bees::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    SetStageSprite("bees_" + std::to_string(additionalInfo_2));
    engine::GameObject* swarm = bees.Get();
    if (swarm && ObjectPathPoint()) {
        const engine::Vector3 p = ObjectPathPoint()->PointPosition();
        // The swarm takes x and y from the path point but a fixed depth of 450. Without a path
        // point it stays where the template put it.
        swarm->transform()->SetPosition({p.x, p.y, 450.0f});
    }
}

void Statue::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetStageSprite("statue_broken");
    // Rebuilt after the sprite is set, so that the collider is made with the broken look in place.
    RebuildSpriteCollider();
}

void Statue::Restore() {
    Landmark::Restore();
    SetStageSprite("statue");
    SetActive(signal, true);
}

void Stoneheadge::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetStageSprite(Numbered("stonehenge_part_", "_broken"));
    RebuildSpriteCollider();
}

void Stoneheadge::Restore() {
    Landmark::Restore();
    SetStageSprite(Numbered("stonehenge_part_", "_norm"));
    SetActive(sparkleParticles, true);
}

void Tower::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetStageSprite("tower");
    RebuildSpriteCollider();
}

void Tower::Restore() {
    // The fire is lit on top; the tower itself looks the same.
    Landmark::Restore();
    SetActive(signal, true);
}

void PlainLandmark::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    // The look comes from the subclass, so a new landmark with two plain sprites needs only the
    // two name methods.
    SetStageSprite(BrokenLook());
    RebuildSpriteCollider();
}

void PlainLandmark::Restore() {
    Landmark::Restore();
    SetStageSprite(RestoredLook());
}

void HolidayTable::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    RebuildSpriteCollider();
}

void HolidayTable::Restore() {
    Landmark::Restore();
    // The table's look is drawn at random at the restore and does not depend on additionalInfo_2.
    SetStageSprite("holiday_table_" + std::to_string(engine::Random::Range(1, 3)) + "_on");
}

void HolidayScene::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    RebuildSpriteCollider();
}

void HolidayScene::Restore() {
    Landmark::Restore();
    SetStageSprite("holiday_scene_on");
    for (const auto& light : lights) SetActive(light, true);
}

// ---- barn ----

void Barn::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetState(State::destroyed);
}

// The first build job leads to mid, which only swaps the effects and keeps the broken sprite; full
// changes the sprite. Only full sets isRestore, so a half rebuilt barn does not count as restored.
// The index test in the helper lets a barn have fewer than two effects.
void Barn::SetState(State newState) {
    state = newState;
    auto effect = [this](std::size_t i, bool shown) {
        if (i < effects.size()) SetActive(effects[i], shown);
    };
    switch (newState) {
        case State::destroyed:
            SetStageSprite(Numbered("barn_", "_destroy"));
            effect(1, true);
            break;
        case State::mid:
            effect(0, true);
            effect(1, false);
            break;
        case State::full:
            effect(0, false);
            effect(1, false);
            SetStageSprite(Numbered("barn_"));
            isRestore = true;
            break;
    }
    RebuildSpriteCollider();
}

void Barn::Restore() {
    SetState(State::full);
}

// ---- magic lamp ----

void MagicLamp::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetStageSprite(Numbered("magiclamp_", "_destroy"));
}

void MagicLamp::Restore() {
    Landmark::Restore();
    SetStageSprite(Numbered("magiclamp_"));
    SetActive(effect, true);
}

// ---- ifrit and geese ----

void IdleGuardian::PlayIdle(const std::string& side) {
    toolkit::SpriteAnimator* clips = animator.Get();
    if (!clips) return;
    // Pair number 2 on the left plays "Troll_idle_left_2"; 0 or 4 falls to the default clip.
    if (additionalInfo_2 >= 1 && additionalInfo_2 <= 3) {
        clips->Play("Troll_idle_" + side + "_" + std::to_string(additionalInfo_2));
    } else {
        clips->Play();
    }
}

void Ifrit::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    PlayIdle("left");
}

void Ifrit::HideIfrit() {
    const int k = engine::Random::Range(0, 6);
    // The sound is found by adding k to ifrit_0, so the ifrit sounds must stay next to each other,
    // in order, in AudioClipId.
    PlaySound(static_cast<AudioClipId>(static_cast<int>(AudioClipId::ifrit_0) + k));
}

void Geese::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    PlayIdle(additionalInfo_1 > 0 ? "right" : "left");
}

void Geese::Hide() {
    PlaySound(AudioClipId::angry_guse);
}

void TestClickIcon::HandleOnClick() {
    if (GameLogicManager* logic = GameLogicManager::I()) logic->SelectObject(this);
}

}  // namespace game
