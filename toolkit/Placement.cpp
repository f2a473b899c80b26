/*
 * Breaks a world matrix down into what drawing a flat box needs: centre, size, rotation in degrees
 * and a horizontal flip. WithScale puts an extra local scale into a matrix.
 */
#include "toolkit/Placement.h"

#include <cmath>

namespace toolkit::detail {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}

Placement Place(const engine::Matrix4x4& m, engine::Vector3 localCentre, engine::Vector2 size) {
    Placement p;
    p.centre = m.MultiplyPoint(localCentre);
    const float ax = m.m[0][0], ay = m.m[1][0];  // where local x points
    const float bx = m.m[0][1], by = m.m[1][1];  // where local y points
    const float lengthX = std::sqrt(ax * ax + ay * ay);
    const float lengthY = std::sqrt(bx * bx + by * by);
    p.size = {std::fabs(size.x) * lengthX, std::fabs(size.y) * lengthY};
    // A negative determinant of the 2D part means the box is mirrored.
    p.flipX = ax * by - bx * ay < 0.0f;
    // The flip already accounts for the mirroring, so the x axis is reversed before its angle is
    // taken. A scale of (-2, 1) gives a flip at 0 degrees, not 180; a scale of (1, -1) gives a
    // flip with a half turn, which is a vertical mirroring.
    p.rotation = p.flipX ? std::atan2(-ay, -ax) * kRadToDeg : std::atan2(ay, ax) * kRadToDeg;
    return p;
}

engine::Matrix4x4 WithScale(const engine::Matrix4x4& world, engine::Vector3 s) {
    engine::Matrix4x4 out = world;
    // Scaling the first three columns applies s before the world matrix, along the local axes; the
    // translation column stays as it is.
    for (int row = 0; row < 3; ++row) {
        out.m[row][0] *= s.x;
        out.m[row][1] *= s.y;
        out.m[row][2] *= s.z;
    }
    return out;
}

}  // namespace toolkit::detail
