/*
 * Turns touches into camera scrolling, flicks and zoom while keeping the view inside a fixed area.
 * Start fixes that area from the largest zoom size and the starting position, and
 * CalculateCameraBounds derives from it the range the eye may move in at the current size. Zoom
 * refreshes the range after a size change, and scrolls and flicks clamp their targets to it.
 * Scrolls and flicks run as two separate tweens on the same transform, so starting a flick ends
 * the scroll.
 */
#include "game/presentation/PinchToZoomCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

void PinchToZoomCamera::Start() {
    // Remembers whether a shadow was assigned at all. If one was, Update overwrites the pause flag
    // in every running frame; if not, the flag stays as SetZoomPause left it.
    _hasShadowObject = static_cast<bool>(_shadowObject);
    camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) {
        engine::Destroy(this);
        return;
    }
    // The orthographic size is half the view's height, hence the doubling: a largest size of 768
    // gives a height of 1536.
    _maxCameraHeight = 2.0f * _zoomOutMax;
    _maxCameraWidth = _maxCameraHeight * camera->aspect();
    const engine::Vector3 eye = transform()->position();
    _center = {eye.x, eye.y};
    _maxCameraMinXY = _center - engine::Vector2{_maxCameraWidth, _maxCameraHeight} * 0.5f;
    _maxCameraMaxXY = _center + engine::Vector2{_maxCameraWidth, _maxCameraHeight} * 0.5f;
    started_ = true;
    CalculateCameraBounds();
}

void PinchToZoomCamera::CalculateCameraBounds() {
    if (!camera) return;
    // How far the view may go from the centre each way: the largest view's half less this
    // view's half, measured from the centre wherever the centre lies.
    const float s = camera->orthographicSize();
    const float halfWidth = s * camera->aspect();
    // At size 450 with a largest size of 768 the eye may move 768 - 450 = 318 up or down; at 768
    // it is held on the centre. The floor at zero keeps each minimum at or below its maximum,
    // which std::clamp requires.
    const float roomX = std::max(0.0f, _maxCameraWidth * 0.5f - halfWidth);
    const float roomY = std::max(0.0f, _maxCameraHeight * 0.5f - s);
    _minX = _center.x - roomX;
    _maxX = _center.x + roomX;
    _minY = _center.y - roomY;
    _maxY = _center.y + roomY;
    // Two equal points mean no shift, so this only pulls the eye back inside the new range, as is
    // needed after zooming out near an edge.
    transform()->SetPosition(GetNewPosition({}, {}));
}

engine::Vector3 PinchToZoomCamera::Limited(engine::Vector3 p) const {
    return {std::clamp(p.x, _minX, _maxX), std::clamp(p.y, _minY, _maxY), p.z};
}

// Moves the eye against the drag: from x 100 to 160 it goes 60 to the left. Touch units are taken
// one to one as world units.
engine::Vector3 PinchToZoomCamera::GetNewPosition(engine::Vector3 startTouch,
                                                  engine::Vector3 secondTouch) const {
    const engine::Vector3 eye = transform()->position();
    return Limited(
        {eye.x + (startTouch.x - secondTouch.x), eye.y + (startTouch.y - secondTouch.y), eye.z});
}

// The mirror of GetNewPosition: the same drag from 100 to 160 takes the eye 60 to the right,
// within the same limits.
engine::Vector3 PinchToZoomCamera::GetNewNegativePosition(engine::Vector3 startTouch,
                                                          engine::Vector3 secondTouch) const {
    const engine::Vector3 eye = transform()->position();
    return Limited(
        {eye.x - (startTouch.x - secondTouch.x), eye.y - (startTouch.y - secondTouch.y), eye.z});
}

void PinchToZoomCamera::Zoom(float zoomScale) {
    if (!camera) return;
    // A positive scale shrinks the view and so zooms in: 768 with a scale of 50 becomes 718.
    camera->SetOrthographicSize(
        std::clamp(camera->orthographicSize() - zoomScale, _zoomOutMin, _zoomOutMax));
    CalculateCameraBounds();
}

void PinchToZoomCamera::MoveCamera(engine::Vector3 offset) {
    if (!camera) return;
    // The step grows with the view: with a scroll speed of 200 the factor is 6.5 at size 450 and
    // 9.68 at 768. The floor of 2 matters only for much lower settings.
    const float factor = std::max((camera->orthographicSize() + _scrollSpeed) * 0.01f, 2.0f);
    const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    const bool still = squared < 1e-10f;
    // A step that comes while the last is on its way adds to where that one is going.
    const engine::Vector3 from =
        !still && moveTween_.IsActive() ? moveTarget_ : transform()->position();
    const engine::Vector3 target{std::clamp(from.x - offset.x * factor, _minX, _maxX),
                                 std::clamp(from.y - offset.y * factor, _minY, _maxY),
                                 from.z - offset.z * factor};
    // A zero offset starts no tween and just clamps the present position at once. The flick relies
    // on this in its update callback.
    if (still) {
        transform()->SetPosition(target);
        return;
    }
    if (moveTween_.IsActive()) moveTween_.Kill();
    moveTarget_ = target;
    moveTween_ =
        tween::Move(engine::Ref<engine::Transform>(transform()), target, Duration).SetEase(Ease);
}

void PinchToZoomCamera::Update() {
    if (!started_ || !camera) return;
    if (_hasShadowObject) {
        const engine::GameObject* shadow = _shadowObject.Get();
        // A shadow object that has since been destroyed yields null and counts as not paused.
        _isPaused = shadow != nullptr && shadow->activeInHierarchy();
    }
    if (_isPaused) return;
    const int touches = engine::Input::touchCount();
    if (touches == 1) {
        Swipe();
    } else if (touches >= 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        // Taking each finger's last movement off gives the previous distance. Fingers going from
        // 300 to 320 apart give 20 * 0.8 = 16 off the size at the default speed. Touches beyond
        // the second are ignored.
        const engine::Vector2 before =
            (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
        const engine::Vector2 now = a.position - b.position;
        const float previous = std::sqrt(before.x * before.x + before.y * before.y);
        const float current = std::sqrt(now.x * now.x + now.y * now.y);
        Zoom((current - previous) * _zoomSpeed);
    }
}

void PinchToZoomCamera::Swipe() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    const float now = engine::Time::time();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            SwipeStartTime = now;
            SwipeStartPosition = touch.position;
            // A new touch stops a flick that is still gliding.
            if (SwipeTween.IsActive()) SwipeTween.Kill();
            break;
        case engine::TouchPhase::Moved:
            // Movement in the first moments is held back, since the touch may still turn out to be
            // a flick; only a longer touch scrolls.
            if (now - SwipeStartTime > MaxSwipeDetectTime) {
                MoveCamera({touch.deltaPosition.x, touch.deltaPosition.y, 0.0f});
            }
            break;
        case engine::TouchPhase::Ended: {
            const engine::Vector2 d = touch.position - SwipeStartPosition;
            // A flick must be both shorter than the detection time and longer than the minimum
            // distance; at the defaults, 40 units in 0.1 seconds qualifies and 40 in 0.2 does not.
            if (now - SwipeStartTime >= MaxSwipeDetectTime ||
                std::sqrt(d.x * d.x + d.y * d.y) <= MinSwipeDistance) {
                break;
            }
            // The view goes the way a drag takes it: against the finger.
            const engine::Vector3 target =
                GetNewPosition({SwipeStartPosition.x, SwipeStartPosition.y, 0.0f},
                               {touch.position.x, touch.position.y, 0.0f});
            // Otherwise a scroll tween still running would pull the same transform towards its own
            // target.
            if (moveTween_.IsActive()) moveTween_.Kill();
            // The target was clamped for the present zoom only. Clamping again on each update
            // keeps the view inside if a pinch narrows the range during the glide.
            SwipeTween = tween::Move(engine::Ref<engine::Transform>(transform()), target, SwipeTime)
                             .SetEase(SwipeEase)
                             .OnUpdate([this] { MoveCamera({}); });
            break;
        }
        default:
            break;
    }
}

}  // namespace game
