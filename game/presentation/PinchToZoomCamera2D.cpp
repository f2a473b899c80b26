/*
 * Turns touches and wheel steps into camera moves and zooms, each run as a short tween that is
 * clamped to the map. Set-up comes first: it copies the map's rectangle, derives the largest size
 * and centres the view, and without a map or a camera the component shuts itself off. After that,
 * each frame reads the input and hands it to the zoom or the move step. Both steps share the
 * current view extents, which have to be refreshed from the camera's size before a position is
 * clamped against them. While a zoom or a throw runs, every tween update therefore calls the move
 * step with a zero offset.
 */
#include "game/presentation/PinchToZoomCamera2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/frontend/AnalyticsManager.h"
#include "toolkit/TouchItem.h"

namespace game {

// Takes the centre from where the object stands at the time of the call; moving the object later
// leaves the stored rectangle where it was until the next call.
void BoundingBox2D::SetSize(engine::Vector2 size) {
    m_Size = size;
    m_BoundingBox.center = transform()->position();
    // Extents are halves: a size of 2000 by 1200 gives extents of 1000 and 600.
    m_BoundingBox.extents = {size.x * 0.5f, size.y * 0.5f, 0.0f};
}

// A camera added to a running scene may already have been set up by a direct call to Begin, and a
// second run would reset its size and position.
void PinchToZoomCamera2D::Start() {
    if (!begun_) Begin();
}

void PinchToZoomCamera2D::Begin() {
    // Set before the checks, so a set-up that failed is not tried again by Start.
    begun_ = true;
    if (!m_BoundingBox) {
        engine::Log::Error("Bounding Box for Camera not found!");
        // The flag is needed besides SetEnabled, because ZoomCamera and MoveCamera are public and
        // test it when others call them.
        disabled_ = true;
        SetEnabled(false);
        return;
    }
    // This is a copy, so the map's size has to be set before Begin runs; a later SetSize does not
    // reach the camera.
    m_WorldBounds = m_BoundingBox->BoundingBox();
    m_CurrentCamera = gameObject()->GetComponent<engine::Camera>();
    engine::Camera* camera = m_CurrentCamera.Get();
    if (camera == nullptr) {
        disabled_ = true;
        SetEnabled(false);
        return;
    }
    // The order matters from here on: the size is applied first, then the position, and only then
    // are the view bounds computed, since they are read from both.
    m_MaxCameraSize = GetMaxCameraSize(*camera, m_WorldBounds);
    camera->SetOrthographicSize(m_MaxCameraSize);
    const engine::Vector3 eye = transform()->position();
    const engine::Vector3 centre = m_BoundingBox->transform()->position();
    // The camera keeps its distance in front of the map; only x and y follow the map.
    transform()->SetPosition({centre.x, centre.y, eye.z});
    m_CameraBounds = GetCameraBounds(*camera, transform()->position());
    m_PinchMultiplier = (m_MaxCameraSize - m_MinCameraSize) * 0.01f;
}

Bounds2D PinchToZoomCamera2D::GetCameraBounds(const engine::Camera& camera,
                                              engine::Vector3 center) const {
    // The orthographic size is half the view's height, so it is the y extent as it stands, and
    // times the aspect it is the x extent: size 600 at aspect 1.6 gives 960 by 600.
    const float size = camera.orthographicSize();
    return {center, {size * camera.aspect(), size, 0.0f}};
}

float PinchToZoomCamera2D::GetMaxCameraSize(const engine::Camera& camera,
                                            const Bounds2D& boundingBox) const {
    // Inverts the width rule of GetCameraBounds: a map with an x extent of 960 at aspect 1.6 gives
    // 600, the size at which the view is exactly as wide as the map. Without a usable aspect the
    // map's height decides, which also avoids a division by zero.
    const float aspect = camera.aspect();
    return aspect > 0.0f ? boundingBox.extents.x / aspect : boundingBox.extents.y;
}

// Scales finger and wheel travel to the zoom level, so a wide view moves faster than a close one.
// With a closest size of 300, a camera at 700 gives (700 + 300) * 0.01 = 10, and one at 300 gives
// 6. The floor of 2 takes effect when the two sizes add up to less than 200.
float PinchToZoomCamera2D::Factor() const {
    const engine::Camera* camera = m_CurrentCamera.Get();
    const float size = camera ? camera->orthographicSize() : m_MinCameraSize;
    return std::max((size + m_MinCameraSize) * 0.01f, 2.0f);
}

void PinchToZoomCamera2D::Update() {
    if (disabled_ || !m_CurrentCamera) return;
    // The wheel zooms like a pinch step: positive steps zoom in.
    if (const float steps = engine::Input::scrollDelta(); steps != 0.0f) {
        // The minus turns a positive step into a smaller size, which is a closer view. One step at
        // factor 10 asks for 12 * 10 = 120 units, spread over four times the usual duration.
        ZoomCamera(-steps * m_WheelStep * Factor(), m_Duration * 4.0f);
    }
    const int touches = engine::Input::touchCount();
    if (touches == 1) Swipe();
    if (touches == 2) Pinch();
}

void PinchToZoomCamera2D::Swipe() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    const float now = engine::Time::time();
    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            // A touch that goes down on a bar or window of the interface belongs to it, not to
            // the map, until it lifts: dragging a finger off a bar must not scroll the level.
            const toolkit::InputManager::Hit hit = toolkit::InputManager::HitTest(touch.position);
            // The decision is made once per touch and kept in a member, because the Moved and
            // Ended phases have to follow it even after the finger has left the collider.
            swipeOnInterface_ = hit.anyCollider && hit.camera != m_CurrentCamera.Get();
            if (swipeOnInterface_) break;
            m_SwipeStartTime = now;
            m_SwipeStartPosition = touch.position;
            // A new touch on the map stops a throw that is still running, so the finger catches
            // the view.
            if (m_SwipeTween.IsActive()) m_SwipeTween.Kill();
            break;
        }
        case engine::TouchPhase::Moved:
            if (swipeOnInterface_) break;
            // Time alone separates a drag from a flick: for the first 0.15 seconds by default a
            // moving finger changes nothing, since it may still turn out to be a flick.
            if (now - m_SwipeStartTime > m_MaxSwipeDetectTime) {
                // The touch moves the map now; whatever it went down on is not clicked.
                if (auto* input = toolkit::InputManager::Instance()) {
                    input->CancelTouch(touch.fingerId);
                }
                MoveCamera({touch.deltaPosition.x, touch.deltaPosition.y, 0.0f});
            }
            break;
        case engine::TouchPhase::Ended: {
            if (swipeOnInterface_) break;
            const engine::Vector2 d = touch.position - m_SwipeStartPosition;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // A flick has to be both quick and long enough. With the defaults, 90 units in 0.1
            // seconds throws the view, while 20 units in 0.1 seconds or 90 in 0.3 does not.
            if (now - m_SwipeStartTime >= m_MaxSwipeDetectTime || length <= m_MinSwipeDistance) {
                break;
            }
            const engine::Vector2 unit = length > 1e-5f ? d * (1.0f / length) : engine::Vector2{};
            const engine::Vector3 size = m_WorldBounds.size();
            // Thrown from where the camera stands, toward the map's far side.
            const engine::Vector3 eye = transform()->position();
            // The throw aims a whole map size away and lets the clamp cut it back to the edge. A
            // flick straight to the right has unit (1, 0), so the camera heads for the map's left
            // edge and keeps its height.
            const engine::Vector3 target =
                ClampCameraPosition({eye.x - unit.x * size.x, eye.y - unit.y * size.y, 0.0f});
            // A drag tween still running would write the same position as the throw and pull
            // against it.
            if (m_MoveTween.IsActive()) m_MoveTween.Kill();
            m_SwipeTween = tween::Move(engine::Ref<engine::Transform>(transform()),
                                       {target.x, target.y, eye.z}, m_SwipeTime)
                               .SetEase(m_SwipeEase)
                               .OnUpdate([this] { MoveCamera({}); });
            break;
        }
        default:
            break;
    }
}

void PinchToZoomCamera2D::Pinch() {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    // Both fingers have to move in the same frame; a frame in which either rests, lands or lifts
    // changes nothing.
    if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) return;
    // The earlier finger positions are rebuilt from this frame's deltas, so no state is kept
    // between frames.
    const engine::Vector2 before = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
    const engine::Vector2 now = a.position - b.position;
    const float previous = std::sqrt(before.x * before.x + before.y * before.y);
    const float current = std::sqrt(now.x * now.x + now.y * now.y);
    m_PinchMultiplier = Factor();
    // Spreading the fingers gives a negative step: from 200 to 220 apart at factor 10 is (200 -
    // 220) * 10 = -200, a smaller size and a closer view.
    ZoomCamera((previous - current) * m_PinchMultiplier, m_Duration);
}

// The factor is a change in size, not a ratio: it is added to the current size or, during a zoom,
// to that zoom's goal. With a zoom under way to 600, a step of -50 aims for 550, whatever size the
// camera has reached by then.
void PinchToZoomCamera2D::ZoomCamera(float zoomFactor, float duration,
                                     std::function<void()> onComplete) {
    engine::Camera* camera = m_CurrentCamera.Get();
    if (disabled_ || camera == nullptr) return;
    const float from = camera->orthographicSize();
    // A step that comes while the last is still on its way adds to where that one is going: a
    // tween starts moving only in the next frame, so dropping it would lose its step.
    float target = (m_ZoomTween.IsActive() ? m_ZoomTarget : from) + zoomFactor;
    if (target < m_MinCameraSize) {
        target = m_MinCameraSize;
    } else if (target > m_MaxCameraSize) {
        target = m_MaxCameraSize;
    }
    if (m_ZoomTween.IsActive()) m_ZoomTween.Kill();
    m_ZoomTarget = target;
    const engine::Ref<engine::Camera> ref(camera);
    m_ZoomTween = tween::Value(from, target, duration,
                               [ref](float size) {
                                   if (engine::Camera* c = ref.Get()) c->SetOrthographicSize(size);
                               })
                      .SetEase(m_Ease)
                      .SetLink(engine::Ref<engine::Object>(camera))
                      .OnUpdate([this] { MoveCamera({}); })
                      .OnComplete([done = std::move(onComplete)] {
                          if (done) done();
                      });
    // The event goes out once for each camera component, at the first zoom that gets this far,
    // whoever asked for it.
    if (!m_IsZoomUsed) {
        m_IsZoomUsed = true;
        AnalyticsManager::SendEvent("Zoom Used");
    }
}

void PinchToZoomCamera2D::FullZoomOut(float duration, std::function<void()> onCompleteCallback) {
    // Adding the largest size to any positive size overshoots the limit, so the clamp in
    // ZoomCamera lands exactly on the largest one. FullZoomIn uses the same trick downwards, to
    // land on the closest size.
    ZoomCamera(m_MaxCameraSize, duration, std::move(onCompleteCallback));
}

void PinchToZoomCamera2D::FullZoomIn(float duration, std::function<void()> onCompleteCallback) {
    ZoomCamera(-m_MaxCameraSize, duration, std::move(onCompleteCallback));
}

// Moves the view against the offset, so the map follows the finger. An offset of practically zero
// means "clamp where you stand" and is applied at once without a tween, which is what the zoom and
// throw updates rely on.
void PinchToZoomCamera2D::MoveCamera(engine::Vector3 offset) {
    engine::Camera* camera = m_CurrentCamera.Get();
    if (disabled_ || camera == nullptr) return;
    const float factor = Factor();
    const engine::Vector3 eye = transform()->position();
    const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    const bool still = squared < 1e-10f;
    // As with zooms, a drag step adds to the step still on its way.
    const engine::Vector3 from = !still && m_MoveTween.IsActive() ? m_MoveTarget : eye;
    const engine::Vector3 moved{from.x - offset.x * factor, from.y - offset.y * factor, eye.z};
    // Has to come before the clamp, which reads the view extents from this member.
    m_CameraBounds = GetCameraBounds(*camera, moved);
    const engine::Vector3 clamped = ClampCameraPosition(moved);
    // The clamp returns a z of zero, so the camera's own depth is put back here.
    const engine::Vector3 target{clamped.x, clamped.y, eye.z};
    if (still) {
        transform()->SetPosition(target);
        return;
    }
    if (m_MoveTween.IsActive()) m_MoveTween.Kill();
    m_MoveTarget = target;
    m_MoveTween = tween::Move(engine::Ref<engine::Transform>(transform()), target, m_Duration)
                      .SetEase(m_Ease);
}

engine::Vector3 PinchToZoomCamera2D::ClampCameraPosition(engine::Vector3 position) const {
    const auto clamp = [](float value, float centre, float world, float view) {
        // A view larger than the map on this axis sits on the map's middle.
        if (view >= world) return centre;
        // The view's centre may go only as far as its edge meets the map's edge: a map around 0
        // with extent 1000 and a view extent of 400 allows -600 to 600. The test above also keeps
        // the lower limit from exceeding the upper one, which std::clamp does not allow.
        return std::clamp(value, centre - world + view, centre + world - view);
    };
    return {clamp(position.x, m_WorldBounds.center.x, m_WorldBounds.extents.x,
                  m_CameraBounds.extents.x),
            clamp(position.y, m_WorldBounds.center.y, m_WorldBounds.extents.y,
                  m_CameraBounds.extents.y),
            0.0f};
}

}  // namespace game
