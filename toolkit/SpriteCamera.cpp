/*
 * Fits an orthographic camera to a native height, answers how large the view is in pixels and in
 * world units, and moves anchored objects to points of a view.
 */
#include "toolkit/SpriteCamera.h"

#include "engine/GameObject.h"

namespace toolkit {

void SpriteCamera::Awake() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    engine::Camera* c = go->GetComponent<engine::Camera>();
    camera_ = c ? c : go->AddComponent<engine::Camera>();
    FitNativeHeight();
}

void SpriteCamera::FitNativeHeight() {
    // Orthographic size is half the view's height, so 768 native rows give 384 and one world unit
    // per native pixel; the width follows from the target's aspect.
    if (engine::Camera* c = camera_.Get()) c->SetOrthographicSize(nativeResolution.y * 0.5f);
}

engine::Vector2 SpriteCamera::TargetResolution() const {
    const engine::Camera* c = camera_.Get();
    if (!c) return {};
    return {static_cast<float>(c->pixelWidth()), static_cast<float>(c->pixelHeight())};
}

engine::Rect SpriteCamera::ScreenExtents() const {
    const engine::Camera* c = camera_.Get();
    if (!c) return {};
    const engine::Vector3 lo = c->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 hi = c->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void CameraAnchor::Place() {
    const engine::Camera* c = anchorCamera.Get() ? anchorCamera.Get() : engine::Camera::main();
    engine::Transform* t = transform();
    if (!c || !t) return;
    const engine::Vector2 f = AnchorFraction(anchor);
    const engine::Vector3 at = c->ViewportToWorldPoint({f.x, f.y, 0.0f});
    // The object keeps its own z, so anchoring never changes its depth.
    t->SetPosition({at.x + offset.x, at.y + offset.y, t->position().z});
}

}  // namespace toolkit
