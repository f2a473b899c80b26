// The level camera: one finger held a moment drags the view, a quick flick throws it toward the
// map's far side, two fingers (or the mouse wheel) zoom between a closest size and the size that
// shows the map's full width; the view never leaves the map's rectangle.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace game {

// A centre and half-extents.
struct Bounds2D {
    engine::Vector3 center;
    engine::Vector3 extents;
    engine::Vector3 size() const { return extents * 2.0f; }
};

// The map's rectangle around its own object.
class BoundingBox2D : public engine::Behaviour {
public:
    const Bounds2D& BoundingBox() const { return m_BoundingBox; }
    // Centred on the object, this full width and height.
    void SetSize(engine::Vector2 size);
    engine::Vector2 m_Size;

private:
    Bounds2D m_BoundingBox;
};

class PinchToZoomCamera2D : public engine::Behaviour {
public:
    engine::Ref<BoundingBox2D> m_BoundingBox;
    float m_MinCameraSize = 300.0f;
    float m_Duration = 0.035f;
    tween::Ease m_Ease = tween::Ease::Linear;
    float m_MinSwipeDistance = 30.0f;
    float m_MaxSwipeDetectTime = 0.15f;
    float m_SwipeTime = 0.9f;
    tween::Ease m_SwipeEase = tween::Ease::OutQuint;
    // Size change per wheel step, in the units a pinch step uses.
    float m_WheelStep = 12.0f;

    // Sets the camera up on its map: the largest size, the map's centre. Runs at start, or at
    // once for a camera added to a running scene.
    void Begin();
    bool IsZoomUsed() const { return m_IsZoomUsed; }
    float MaxCameraSize() const { return m_MaxCameraSize; }

    void FullZoomOut(float duration, std::function<void()> onCompleteCallback = {});
    void FullZoomIn(float duration, std::function<void()> onCompleteCallback = {});
    void ZoomCamera(float zoomFactor, float duration, std::function<void()> onComplete = {});
    void MoveCamera(engine::Vector3 cameraOffset);
    engine::Vector3 ClampCameraPosition(engine::Vector3 position) const;
    Bounds2D GetCameraBounds(const engine::Camera& camera, engine::Vector3 center) const;
    float GetMaxCameraSize(const engine::Camera& camera, const Bounds2D& boundingBox) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Swipe();
    void Pinch();
    float Factor() const;

    engine::Ref<engine::Camera> m_CurrentCamera;
    Bounds2D m_CameraBounds;
    float m_PinchMultiplier = 0.0f;
    float m_MaxCameraSize = 1.0f;
    Bounds2D m_WorldBounds;
    float m_SwipeStartTime = 0.0f;
    engine::Vector2 m_SwipeStartPosition;
    tween::Tween m_SwipeTween;
    tween::Tween m_MoveTween;
    tween::Tween m_ZoomTween;
    float m_ZoomTarget = 0.0f;
    engine::Vector3 m_MoveTarget;
    bool m_IsZoomUsed = false;
    bool begun_ = false;
    bool disabled_ = false;
    bool swipeOnInterface_ = false;  // the touch went down on a collider another camera shows
};

}  // namespace game
