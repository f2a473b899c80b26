// Things that fly along an arc from one point to another: a product from where it was made to
// where it lands, and a magic tree's seed. The flight runs on interface time, so it slows or
// freezes with the interface, not with the game clock; the effect stops when the ending after
// the landing is over, which is when its callers act.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/Types.h"
#include "game/presentation/EffectManager.h"

namespace toolkit {
class Sprite;
class SpriteCollection;
}  // namespace toolkit

namespace game {

class EffectFlight : public EffectBase {
public:
    engine::Ref<engine::ParticleSystem> starParticles;
    engine::Vector3 from;
    engine::Vector3 to;

    // The point of the arc after `travelled` units of a flight of arc height `height`.
    static engine::Vector3 ArcPoint(engine::Vector3 from, engine::Vector3 to, float height,
                                    float travelled);

protected:
    void StartFlight(engine::Vector3 fromPos, engine::Vector3 toPos);
    virtual float ArcHeight() const = 0;
    virtual float Speed() const = 0;
    virtual engine::Routine Ending() = 0;

private:
    engine::Routine Fly();
};

class EffectItemFly : public EffectFlight {
public:
    static constexpr float kArcHeight = 100.0f;
    static constexpr float kSpeed = 350.0f;  // units per second of interface time

    // The item's picture.
    engine::Ref<toolkit::Sprite> obstacle;
    ObjectType itemType = ObjectType::Obj_None;

    void Play(engine::Vector3 fromPos, engine::Vector3 toPos, ObjectType type);
    using EffectBase::Play;

protected:
    float ArcHeight() const override { return kArcHeight; }
    float Speed() const override { return kSpeed; }
    engine::Routine Ending() override;
};

class EffectSeed : public EffectFlight {
public:
    static constexpr float kArcHeight = 200.0f;
    static constexpr float kSpeed = 900.0f;

    std::string seedAtlas = "objects";
    engine::Ref<toolkit::Sprite> seedSprite;

    void Play(engine::Vector3 fromPos, engine::Vector3 toPos, int seedIndex);
    using EffectBase::Play;

protected:
    float ArcHeight() const override { return kArcHeight; }
    float Speed() const override { return kSpeed; }
    engine::Routine Ending() override;
};

}  // namespace game
