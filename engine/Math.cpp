/*
 * Builds, combines, inverts and takes apart transform matrices that act on column vectors, with
 * the translation in the fourth column. Angles go in and come out as degrees, and RotationEuler
 * undoes the turn order that Rotation sets up.
 */
#include "engine/Math.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

// Maps an angle into 0 up to but not including 360: 725 gives 5, and -90 gives 270.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a tiny negative number plus 360 rounds to 360 itself.
    if (d >= 360.0f) d = 0.0f;
    return d;
}

// The turn about z acts first, then x, then y. With z = 90 alone, (1,0,0) becomes (0,1,0).
Matrix4x4 Matrix4x4::Rotation(Vector3 e) {
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // Ry * Rx * Rz
    Matrix4x4 r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Vector3 e, Vector3 s) {
    Matrix4x4 r = Rotation(e);
    // Scaling the columns equals rotation times scale, so a point is scaled first, then turned,
    // then moved.
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = p.x;
    r.m[1][3] = p.y;
    r.m[2][3] = p.z;
    return r;
}

// The product applies o first, then this matrix.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverts the upper 3x3 part by cofactors and ignores the bottom row. out must be another matrix,
// since it is reset before the translation is read from m.
bool Matrix4x4::TryInverse(Matrix4x4& out) const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    out = Matrix4x4{};
    // Written as a negated comparison so that a NaN determinant is refused too; out then keeps its
    // default value.
    if (!(std::fabs(det) > 1e-12f)) return false;
    const float inv = 1.0f / det;
    out.m[0][0] = A * inv;
    out.m[0][1] = -(b * i - c * h) * inv;
    out.m[0][2] = (b * f - c * e) * inv;
    out.m[1][0] = B * inv;
    out.m[1][1] = (a * i - c * g) * inv;
    out.m[1][2] = -(a * f - c * d) * inv;
    out.m[2][0] = C * inv;
    out.m[2][1] = -(a * h - b * g) * inv;
    out.m[2][2] = (a * e - b * d) * inv;
    // The inverse must undo the move first, so its translation is the old one passed through the
    // inverted 3x3 part and negated.
    const Vector3 t = out.MultiplyVector({m[0][3], m[1][3], m[2][3]});
    out.m[0][3] = -t.x;
    out.m[1][3] = -t.y;
    out.m[2][3] = -t.z;
    return true;
}

Vector3 Matrix4x4::RotationEuler() const {
    // Rotation stores -sin(x) here. Rounding can push it just past 1, where asin would give NaN.
    const float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Expects a matrix without scale. Near x = 90 or 270 the cos(x) factor in these entries
    // vanishes and both atan2 calls lose their meaning; (90,30,10) comes back as (90,20,0), the
    // same rotation.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Looking straight along y: z and y turn about the same axis, so z takes none of it.
        y = std::atan2(-m[2][0], m[0][0]);
    }
    return {NormalizeDegrees(x * kRadToDeg), NormalizeDegrees(y * kRadToDeg),
            NormalizeDegrees(z * kRadToDeg)};
}

}  // namespace engine
