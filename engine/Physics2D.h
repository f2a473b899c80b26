// Hit tests of screen points against colliders, and the delivery of touch 0 to behaviours.
#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Math.h"

namespace engine {

class Physics2D {
public:
    // Active and enabled colliders on layers the camera sees, under the screen point, nearest
    // first: smaller world z first, then the later-created first.
    static std::vector<Collider2D*> HitTest(const Camera& camera, Vector2 screenPoint);
    // The nearest collider under the point through any camera, the deepest camera asked first
    // (it draws on top); null when none.
    static Collider2D* TopHit(Vector2 screenPoint);
};

// Touch delivery: when touch 0 goes down, the nearest collider under it (TopHit) is its target;
// the behaviours on the target's object get OnTouchDown, OnTouchDrag each following frame while
// the touch lasts, OnTouchUp when it ends or is cancelled, and OnTouchUpAsButton when it ends
// over the same collider. Switched off, nothing is delivered and a touch in progress is dropped.
class TouchDelivery {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

}  // namespace engine
