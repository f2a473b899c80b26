// Where a scene object is: local position, Euler angles and scale (negative scale mirrors) under
// its parent, and the ordered list of its children.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    // Angles are kept in [0, 360).
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // The world rotation is the parents' rotations composed; scales, mirrors included, do not
    // enter it (they do enter the matrices).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 worldDegrees);
    // The product of the local scales up the chain (exact while rotations are about z only).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    // Moves this object under parent (null: to the root of its scene), appended as the last
    // child. With worldPositionStays the world position, rotation and scale are kept; without
    // it the local values are. A parent inside this object's own tree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (and an error in the log) when index is out of range.
    Transform* GetChild(int index) const;
    // A descendant by path of child names ("a/b"); inactive children count. Null when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend struct detail::World;
    friend class GameObject;

    Matrix4x4 WorldRotation() const;

    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::weak_ptr<GameObject> parent_;
    std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace engine
