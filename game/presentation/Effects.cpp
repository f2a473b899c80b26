/*
 * Plays the effects and decides when each is over. A Play marks the start, sets particles and
 * motions going and starts a routine that calls Stop in the end, either when nothing plays any
 * more or after a fixed wait. EffectMotion is the moving part that a default effect starts and
 * watches along with its particles. The resource group has no visuals itself and makes one amount
 * effect after another through the manager.
 */
#include "game/presentation/Effects.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/gui/GameIconView.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& ref : systems) {
        if (engine::ParticleSystem* p = ref.Get()) p->Play();
    }
}

// An empty reference counts as not playing, so an empty list or one whose systems are gone reads
// as finished.
bool AnyPlays(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    return std::any_of(systems.begin(), systems.end(), [](const auto& ref) {
        const engine::ParticleSystem* p = ref.Get();
        return p && p->isPlaying();
    });
}

}  // namespace

// ---- EffectMotion ----

void EffectMotion::Play() {
    // Each frame is placed from this start, not from the frame before, so rounding does not build
    // up.
    from_ = transform()->localPosition();
    time_ = 0.0f;
    playing_ = true;
}

void EffectMotion::Update() {
    if (!playing_) return;
    time_ += engine::Time::deltaTime();
    // A length of zero or less goes straight to the end on the first update, without dividing by
    // it.
    const float t = seconds > 0.0f ? std::min(1.0f, time_ / seconds) : 1.0f;
    transform()->SetLocalPosition(from_ + offset * t);
    if (fade) {
        // Opaque for the first half, then down to nothing: at t 0.75 alpha is 0.5, and at 1 it is
        // 0.
        const float alpha = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
        for (auto* sprite : gameObject()->GetComponentsInChildren<toolkit::Sprite>()) {
            engine::Color c = sprite->color();
            c.a = alpha;
            sprite->SetColor(c);
        }
        for (auto* text : gameObject()->GetComponentsInChildren<toolkit::TextMesh>()) {
            engine::Color c = text->color();
            c.a = alpha;
            text->SetColor(c);
        }
    }
    // Cleared after the last placement, so the full offset is reached before the watching effect
    // sees the motion end.
    if (t >= 1.0f) playing_ = false;
}

// ---- EffectDefault ----

void EffectDefault::Play() {
    BeginPlay();
    PlayAll(particleSystems);
    for (const auto& ref : animations) {
        if (EffectMotion* m = ref.Get()) m->Play();
    }
    StartRoutine(Watch());
}

bool EffectDefault::AnythingPlays() const {
    if (AnyPlays(particleSystems)) return true;
    return std::any_of(animations.begin(), animations.end(), [](const auto& ref) {
        const EffectMotion* m = ref.Get();
        return m && m->IsPlaying();
    });
}

engine::Routine EffectDefault::Watch() {
    while (true) {
        // Tested before the wait, so at least one frame passes before Stop even when there is
        // nothing to play.
        const bool finished = !AnythingPlays();
        co_await engine::NextFrame();
        if (finished) break;
    }
    Stop();
}

// ---- EffectFinishLevel ----

void EffectFinishLevel::Play() {
    BeginPlay();
    PlayAll(particleSystems);
    StartRoutine(Watch());
}

engine::Routine EffectFinishLevel::Watch() {
    while (true) {
        const bool finished = !AnyPlays(particleSystems);
        co_await engine::NextFrame();
        if (finished) break;
    }
    // A further pause after the last particle, which holds back the finish event too.
    co_await engine::WaitSeconds(kAfterParticles);
    Stop();
}

// ---- EffectBuildingLevelUp ----

void EffectBuildingLevelUp::Play() {
    BeginPlay();
    if (engine::ParticleSystem* p = particleSys.Get()) p->Play();
    StartRoutine(StopLater());
}

engine::Routine EffectBuildingLevelUp::StopLater() {
    const engine::ParticleSystem* p = particleSys.Get();
    // A system that is missing or not yet playing gets one extra frame. After that the time is
    // fixed, whether or not particles are still alive.
    if (!p || !p->isPlaying()) co_await engine::NextFrame();
    co_await engine::WaitSeconds(kSeconds);
    Stop();
}

// ---- EffectResourcesGroup ----

void EffectResourcesGroup::Play(const ResourcesAmount& res, engine::Vector3 objPos,
                                EffectType type) {
    BeginPlay();
    // Copied into the effect, because the routine goes on over later frames when the caller's
    // amounts may be gone.
    amounts_ = res;
    StartRoutine(Group(objPos, type));
}

engine::Routine EffectResourcesGroup::Group(engine::Vector3 objPos, EffectType type) {
    for (int i = 0; i < kResourceSlots; ++i) {
        const int amount = amounts_[i];
        // Empty kinds are skipped without a pause: amounts of 0, 5, 0 and 3 show two effects, not
        // four.
        if (amount < 1) continue;
        // Looked up again for each kind, since the manager may have gone during the wait.
        EffectManager* effects = EffectManager::I();
        EffectBase* made = effects ? effects->CreateEffect(type, true) : nullptr;
        if (auto* shown = dynamic_cast<EffectResource*>(made)) {
            if (GameIconView* icon = shown->icon.Get()) icon->SetIcon(static_cast<ResourceType>(i));
            if (toolkit::TextMesh* text = shown->value.Get()) {
                const std::string number = std::to_string(amount);
                text->SetText(type == EffectType::kEffect_FallDownResource ? "-" + number : number);
                text->Commit();
            }
            engine::Transform* t = shown->transform();
            t->SetPosition({objPos.x, objPos.y, t->position().z});
        }
        // This wait follows the last kind too, so the group outlasts the creation of its last
        // amount before it stops.
        co_await engine::WaitSeconds(kBetweenKinds);
    }
    Stop();
}

}  // namespace game
