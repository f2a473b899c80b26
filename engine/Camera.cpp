/*
 * Selects the live cameras and converts points between world, viewport and screen space. World and
 * screen conversions both go through viewport space, so the scale and the camera position are
 * applied in one pair of methods. Sizes come from the target texture when one is set, else from
 * the backend's screen.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/detail/World.h"

namespace engine {

// The pointer is borrowed from the world's list; the caller does not own it.
Camera* Camera::main() {
    detail::World* w = detail::TryWorld();
    if (!w) return nullptr;
    for (const auto& c : w->cameras) {
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->CompareTag(kMainCameraTag)) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    detail::World* w = detail::TryWorld();
    if (!w) return out;
    for (const auto& c : w->cameras) {
        if (!c->IsDestroyed() && c->isActiveAndEnabled()) out.push_back(c.get());
    }
    // A stable sort is needed to keep creation order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::SetTargetTexture(int id, int width, int height) {
    targetTexture_ = id;
    targetWidth_ = std::max(0, width);
    targetHeight_ = std::max(0, height);
}

int Camera::pixelWidth() const {
    // The screen size is asked for on each call, whereas a texture's size is the one given to
    // SetTargetTexture.
    if (targetTexture_ >= 0) return targetWidth_;
    detail::World* w = detail::TryWorld();
    return w ? w->backend.GetScreenSize().width : 0;
}

int Camera::pixelHeight() const {
    if (targetTexture_ >= 0) return targetHeight_;
    detail::World* w = detail::TryWorld();
    return w ? w->backend.GetScreenSize().height : 0;
}

float Camera::aspect() const {
    const int h = pixelHeight();
    // A target without height gives 1, avoiding a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform() ? transform()->position() : Vector3{};
    const float height = 2.0f * orthographicSize_;
    const float width = height * aspect();
    // A view of zero height would divide by zero, so every point maps to the centre.
    if (height == 0.0f) return {0.5f, 0.5f, world.z - eye.z};
    // With size 5 on an 800 x 400 target the view is 20 units wide; a point 5 units right of the
    // camera lands at 5 / 20 + 0.5 = 0.75, which is pixel 600.
    return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 eye = transform() ? transform()->position() : Vector3{};
    const float height = 2.0f * orthographicSize_;
    const float width = height * aspect();
    // The inverse of the above: 0.75 gives 0.25 * 20 = 5 units right of the camera.
    return {eye.x + (v.x - 0.5f) * width, eye.y + (v.y - 0.5f) * height, eye.z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return {w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace engine
