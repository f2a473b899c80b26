/*
 * Evaluates keyframed curves and bundles them into a clip of position, scale, rotation and alpha.
 * A curve sorts its keys when built, and Evaluate relies on that order for its search. The clip's
 * length is raised to the last key of its curves, in Awake for those already there and in Set for
 * later ones.
 */
#include "game/gui/vhCustomClip.h"

#include <algorithm>
#include <cmath>

namespace game {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::EndTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Negated so that a NaN time also lands on the first key; past both checks there is a key on
    // either side of the time.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment whose end is the first key after `time`.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    // Tangents are per second while s runs from 0 to 1, hence the factor dt below. Keys (0 s, 0)
    // and (2 s, 10) with flat tangents give s = 0.25 at 0.5 s, h01 = 0.15625 and so the value
    // 1.5625.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void vhCustomClip::Awake() {
    for (const AnimationCurve* c : {&positionX, &positionY, &positionZ, &scaleX, &scaleY, &scaleZ,
                                    &eulerAngleX, &eulerAngleY, &eulerAngleZ, &alphaValue}) {
        Lengthen(*c);
    }
}

void vhCustomClip::Set(AnimationCurve& slot, AnimationCurve curve) {
    slot = std::move(curve);
    Lengthen(slot);
}

void vhCustomClip::Lengthen(const AnimationCurve& curve) {
    // Only ever raises the length: replacing a curve with a shorter one leaves it as it was.
    if (!curve.empty()) maxAnimTime = std::max(maxAnimTime, curve.EndTime());
}

engine::Vector3 vhCustomClip::GetPosition(float animTime) const {
    return {positionX.Evaluate(animTime), positionY.Evaluate(animTime),
            positionZ.Evaluate(animTime)};
}

engine::Vector3 vhCustomClip::GetScale(float animTime) const {
    return {scaleX.Evaluate(animTime), scaleY.Evaluate(animTime), scaleZ.Evaluate(animTime)};
}

engine::Vector3 vhCustomClip::GetEulerAngles(float animTime) const {
    return {eulerAngleX.Evaluate(animTime), eulerAngleY.Evaluate(animTime),
            eulerAngleZ.Evaluate(animTime)};
}

float vhCustomClip::GetAlphaValue(float animTime) const {
    if (alphaValue.empty()) return 1.0f;
    return std::clamp(alphaValue.Evaluate(animTime), 0.0f, 1.0f);
}

}  // namespace game
