// The toolkit's camera: an orthographic camera laid out for a native resolution, so a world unit
// is a pixel of that resolution; and anchors that keep an object at a point of a camera's view.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "toolkit/Anchor.h"

namespace toolkit {

class SpriteCamera : public engine::Behaviour {
public:
    // The resolution the game is laid out for.
    engine::Vector2 nativeResolution{1366.0f, 768.0f};

    // The engine camera of the object (added when missing).
    engine::Camera* camera() const { return camera_.Get(); }
    // Sets the view to the native height (what the camera shows when it starts).
    void FitNativeHeight();
    // Pixels of what the camera draws into.
    engine::Vector2 TargetResolution() const;
    // The world rectangle in view.
    engine::Rect ScreenExtents() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> camera_;
};

// Puts its object at an anchor point of a camera's view, plus an offset in world units, every
// frame after the updates; its z stays.
class CameraAnchor : public engine::Behaviour {
public:
    Anchor anchor = Anchor::UpperLeft;
    engine::Vector2 offset;
    // Null: the main camera.
    engine::Ref<engine::Camera> anchorCamera;

    void Place();

protected:
    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
};

}  // namespace toolkit
