// Authored window animations: keyframed curves over time, read as offsets from a window's rest
// pose (position, scale, rotation) and as the alpha of the whole window.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) on each side of the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// Keys in time order; cubic Hermite segments between them by the key tangents (an infinite
// tangent holds the earlier key's value to the next key). Before the first key and after the
// last the curve holds the end value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorted by time; keys of equal time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // Time of the last key; 0 without keys.
    float EndTime() const;

private:
    std::vector<Keyframe> keys_;
};

class vhCustomClip : public engine::Behaviour {
public:
    // Scene data: 0 unless set; grows to the last key of every curve.
    float maxAnimTime = 0.0f;

    float MaxAnimTime() const { return maxAnimTime; }

    // A missing curve (no keys) gives 0: the values are offsets.
    engine::Vector3 GetPosition(float animTime) const;
    engine::Vector3 GetScale(float animTime) const;
    engine::Vector3 GetEulerAngles(float animTime) const;
    // 1 without an alpha curve; else the curve's value clamped to 0..1.
    float GetAlphaValue(float animTime) const;
    bool IsAnimFinished(float animTime) const { return animTime >= maxAnimTime; }

    // Setting a curve after creation lengthens the clip to it as creation would.
    const AnimationCurve& PositionX() const { return positionX; }
    void SetPositionX(AnimationCurve c) { Set(positionX, std::move(c)); }
    const AnimationCurve& PositionY() const { return positionY; }
    void SetPositionY(AnimationCurve c) { Set(positionY, std::move(c)); }
    const AnimationCurve& PositionZ() const { return positionZ; }
    void SetPositionZ(AnimationCurve c) { Set(positionZ, std::move(c)); }
    const AnimationCurve& ScaleX() const { return scaleX; }
    void SetScaleX(AnimationCurve c) { Set(scaleX, std::move(c)); }
    const AnimationCurve& ScaleY() const { return scaleY; }
    void SetScaleY(AnimationCurve c) { Set(scaleY, std::move(c)); }
    const AnimationCurve& ScaleZ() const { return scaleZ; }
    void SetScaleZ(AnimationCurve c) { Set(scaleZ, std::move(c)); }
    const AnimationCurve& EulerAngleX() const { return eulerAngleX; }
    void SetEulerAngleX(AnimationCurve c) { Set(eulerAngleX, std::move(c)); }
    const AnimationCurve& EulerAngleY() const { return eulerAngleY; }
    void SetEulerAngleY(AnimationCurve c) { Set(eulerAngleY, std::move(c)); }
    const AnimationCurve& EulerAngleZ() const { return eulerAngleZ; }
    void SetEulerAngleZ(AnimationCurve c) { Set(eulerAngleZ, std::move(c)); }
    const AnimationCurve& AlphaValue() const { return alphaValue; }
    void SetAlphaValue(AnimationCurve c) { Set(alphaValue, std::move(c)); }

protected:
    void Awake() override;

private:
    void Set(AnimationCurve& slot, AnimationCurve curve);
    void Lengthen(const AnimationCurve& curve);

    AnimationCurve positionX, positionY, positionZ;
    AnimationCurve scaleX, scaleY, scaleZ;
    AnimationCurve eulerAngleX, eulerAngleY, eulerAngleZ;
    AnimationCurve alphaValue;
};

}  // namespace game
