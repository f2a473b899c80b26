// Touchable shapes in their object's local space; the world matrix (negative scale included)
// carries them into the world. A circle under an uneven scale becomes an ellipse.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Whether the world point lies inside (edges included), in the plane of this object.
    // Shape only: the active and enabled test is the hit test's.
    bool OverlapPoint(Vector2 worldPoint) const;

protected:
    virtual bool ContainsLocal(Vector2 local) const = 0;

private:
    Vector2 offset_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

protected:
    bool ContainsLocal(Vector2 local) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

protected:
    bool ContainsLocal(Vector2 local) const override;

private:
    float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Fewer than three points make a shape that contains nothing.
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

protected:
    bool ContainsLocal(Vector2 local) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
