// The scroll-zoom camera of the edition scenes: one finger scrolls and flicks, two fingers zoom
// at once between two fixed sizes, the view stays inside the view it had at its largest size
// around where it started, and an open window's shadow stops it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace game {

class PinchToZoomCamera : public engine::Behaviour {
public:
    float _zoomOutMin = 450.0f;
    float _zoomOutMax = 768.0f;
    float _scrollSpeed = 200.0f;
    float _zoomSpeed = 0.8f;
    float Duration = 0.08f;
    engine::Ref<engine::GameObject> _shadowObject;
    float MaxSwipeDetectTime = 0.15f;
    float SwipeTime = 0.9f;
    tween::Ease SwipeEase = tween::Ease::OutQuint;
    tween::Ease Ease = tween::Ease::Linear;
    float MinSwipeDistance = 30.0f;

    void SetZoomPause(bool value) { _isPaused = value; }
    void Zoom(float zoomScale);
    void MoveCamera(engine::Vector3 cameraOffset);
    void CalculateCameraBounds();
    engine::Vector3 GetNewPosition(engine::Vector3 startTouch, engine::Vector3 secondTouch) const;
    engine::Vector3 GetNewNegativePosition(engine::Vector3 startTouch,
                                           engine::Vector3 secondTouch) const;

    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    float MinY() const { return _minY; }
    float MaxY() const { return _maxY; }

protected:
    void Start() override;
    void Update() override;

private:
    void Swipe();
    engine::Vector3 Limited(engine::Vector3 p) const;

    engine::Ref<engine::Camera> camera;
    bool _hasShadowObject = false;
    bool _isPaused = false;
    engine::Vector2 _center;
    engine::Vector2 _maxCameraMinXY, _maxCameraMaxXY;
    float _maxCameraHeight = 0.0f, _maxCameraWidth = 0.0f;
    float _minX = 0.0f, _maxX = 0.0f, _minY = 0.0f, _maxY = 0.0f;
    float SwipeStartTime = 0.0f;
    engine::Vector2 SwipeStartPosition;
    tween::Tween SwipeTween;
    tween::Tween moveTween_;
    engine::Vector3 moveTarget_;
    bool started_ = false;
};

}  // namespace game
