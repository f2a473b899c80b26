#include "game/presentation/EffectItemFly.h"

#include <algorithm>

#include "engine/Transform.h"
#include "game/core/AppTimer.h"

namespace game {

void EffectItemFly::Play(engine::Vector3 fromPos, engine::Vector3 toPos, ObjectType type) {
    from = fromPos;
    to = toPos;
    itemType = type;
    flown_ = 0.0f;
    transform()->SetPosition(from);
    EffectBase::Play();
}

void EffectItemFly::Update() {
    if (!isPlaying) return;
    flown_ += AppTimer::I()->gameDTime();
    const float t = std::min(1.0f, flown_ / FlightTime);
    transform()->SetPosition(from + (to - from) * t);
    if (t >= 1.0f) Stop();
}

}  // namespace game
