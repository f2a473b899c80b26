/*
 * Tests touches by carrying the world point back into local space and subtracting the offset, so
 * the shapes need not know about rotation, scale or position.
 */
#include "engine/Collider2D.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform* t = transform();
    if (!t) return false;
    Matrix4x4 toLocal;
    // A zero scale flattens the shape to nothing.
    if (!t->localToWorldMatrix().TryInverse(toLocal)) return false;
    // The object's own z puts the point in its plane.
    const Vector3 local = toLocal.MultiplyPoint({worldPoint.x, worldPoint.y, t->position().z});
    return ContainsLocal(local.xy() - offset_);
}

bool BoxCollider2D::ContainsLocal(Vector2 p) const {
    // A negative size counts as its absolute value.
    return std::fabs(p.x) <= std::fabs(size_.x) * 0.5f &&
           std::fabs(p.y) <= std::fabs(size_.y) * 0.5f;
}

bool CircleCollider2D::ContainsLocal(Vector2 p) const {
    return p.x * p.x + p.y * p.y <= radius_ * radius_;
}

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    const std::size_t n = points_.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = points_[i];
        const Vector2 b = points_[j];
        // On an edge counts as inside, like the other shapes.
        const Vector2 ab = b - a;
        const Vector2 ap = p - a;
        const float cross = ab.x * ap.y - ab.y * ap.x;
        const float dot = Vector2::Dot(ap, ab);
        if (std::fabs(cross) <= 1e-6f && dot >= 0.0f && dot <= Vector2::Dot(ab, ab)) return true;
        // An edge crosses only if its ends lie on different sides of p.y. This skips horizontal
        // edges, which would divide by zero below, and counts a shared vertex consistently.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace engine
