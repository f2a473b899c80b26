// The effect kinds: those that end when their particles and motions have played out, the
// level's finish, a building's level-up, the rising and falling resource amounts and the group
// that lays them out one kind after another.
#pragma once

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/ResourcesAmount.h"
#include "game/presentation/EffectManager.h"

namespace toolkit {
class TextMesh;
}

namespace game {

class GameIconView;

// A simple motion of an effect's object: from where it is when played, by `offset` over
// `seconds` of engine time, fading its sprites and texts out over the last half when asked.
class EffectMotion : public engine::Behaviour {
public:
    engine::Vector3 offset;
    float seconds = 1.0f;
    bool fade = true;

    void Play();
    bool IsPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    engine::Vector3 from_;
    float time_ = 0.0f;
    bool playing_ = false;
};

// Ends one frame after the first frame in which none of its particles and motions plays.
class EffectDefault : public EffectBase {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<EffectMotion>> animations;

    void Play() override;

private:
    bool AnythingPlays() const;
    engine::Routine Watch();
};

class EffectResource : public EffectDefault {
public:
    engine::Ref<GameIconView> icon;
    engine::Ref<toolkit::TextMesh> value;
};

class EffectFinishLevel : public EffectBase {
public:
    static constexpr float kAfterParticles = 3.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    void Play() override;

private:
    engine::Routine Watch();
};

class EffectBuildingLevelUp : public EffectBase {
public:
    static constexpr float kSeconds = 2.0f;
    engine::Ref<engine::ParticleSystem> particleSys;

    void Play() override;

private:
    engine::Routine StopLater();
};

class EffectResourcesGroup : public EffectBase {
public:
    static constexpr float kBetweenKinds = 0.5f;

    // type is kEffect_FlyUpResurces for gains, kEffect_FallDownResource for spending. The
    // amounts are copied: the caller's vector may change while the group plays.
    void Play(const ResourcesAmount& res, engine::Vector3 objPos, EffectType type);
    using EffectBase::Play;

private:
    engine::Routine Group(engine::Vector3 objPos, EffectType type);
    ResourcesAmount amounts_;
};

}  // namespace game
