// The flight of a product's icon from where it was made to where it lands. It finishes on its
// own, which is when the product lands, so it runs on game time: a paused level holds it in the
// air. The icon's look comes with the effects work.
#pragma once

#include "engine/Math.h"
#include "game/data/Types.h"
#include "game/presentation/EffectManager.h"

namespace game {

class EffectItemFly : public EffectBase {
public:
    static constexpr float FlightTime = 0.5f;  // game seconds

    engine::Vector3 from;
    engine::Vector3 to;
    ObjectType itemType = ObjectType::Obj_None;

    void Play(engine::Vector3 fromPos, engine::Vector3 toPos, ObjectType type);

protected:
    void Update() override;

private:
    float flown_ = 0.0f;
};

}  // namespace game
