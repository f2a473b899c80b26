/*
 * Derives world placement from local values by walking up the parent chain. No world value is
 * stored, so a moved ancestor shows in the next read, at the cost of one step per level. World
 * setters go the other way, through the inverse of the parent's matrix or rotation. SetParent
 * hands the list changes to the World and then rewrites the local values. Children are owned
 * through shared_ptr, while the link up is weak and locked on each use.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

namespace {

// For a pure rotation the transpose is the inverse, which spares a general inversion. Only the 3x3
// part is copied; the rest keeps the matrix defaults.
Matrix4x4 Transposed3x3(const Matrix4x4& r) {
    Matrix4x4 t;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) t.m[i][j] = r.m[j][i];
    }
    return t;
}

// 6 by 2 gives 3; a divisor within 1e-12 of zero gives the fallback instead of infinity.
float SafeDivide(float value, float by, float fallback) {
    return std::fabs(by) > 1e-12f ? value / by : fallback;
}

}  // namespace

void Transform::SetLocalEulerAngles(Vector3 d) {
    localEuler_ = {NormalizeDegrees(d.x), NormalizeDegrees(d.y), NormalizeDegrees(d.z)};
}

Transform* Transform::parent() const {
    auto p = parent_.lock();
    return p ? p->transform() : nullptr;
}

// Each ancestor multiplies from the left, so the object's own transform applies first: a child at
// x 1 under an unrotated parent at x 10 with scale 2 lands at x 12.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
    for (const Transform* p = parent(); p; p = p->parent()) {
        m = Matrix4x4::TRS(p->localPosition_, p->localEuler_, p->localScale_) * m;
    }
    return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    Matrix4x4 inverse;
    localToWorldMatrix().TryInverse(inverse);
    return inverse;
}

// Leaves scale out so the result stays a pure rotation, as Transposed3x3 needs to act as an
// inverse.
Matrix4x4 Transform::WorldRotation() const {
    Matrix4x4 r = Matrix4x4::Rotation(localEuler_);
    for (const Transform* p = parent(); p; p = p->parent()) {
        r = Matrix4x4::Rotation(p->localEuler_) * r;
    }
    return r;
}

Vector3 Transform::position() const {
    return localToWorldMatrix().Translation();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    // The parent's inverse maps the world point to local space: under a parent at x 10 with scale
    // 2, world x 12 becomes local x 1. Without an inverse the old position stays.
    Matrix4x4 inverse;
    if (!p->localToWorldMatrix().TryInverse(inverse)) {
        Log::Warning("Cannot place \"" + name() + "\": its parent has a zero scale");
        return;
    }
    localPosition_ = inverse.MultiplyPoint(world);
}

Vector3 Transform::eulerAngles() const {
    return WorldRotation().RotationEuler();
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        SetLocalEulerAngles(world);
        return;
    }
    // Undoes the parent's world rotation first: with the parent at 90 degrees about z, a world
    // angle of 120 leaves 30 locally.
    localEuler_ = (Transposed3x3(p->WorldRotation()) * Matrix4x4::Rotation(world)).RotationEuler();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return localToWorldMatrix().MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return worldToLocalMatrix().MultiplyPoint(world);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self || self->IsDestroyed()) return;
    detail::World* w = detail::RequireWorld("SetParent");
    if (!w) return;
    // The same parent again is no move, so the sibling order stays as it is.
    if (newParent == parent()) return;
    if (newParent) {
        GameObject* parentObject = newParent->gameObject();
        if (!parentObject || parentObject->IsDestroyed() || parentObject->destroying_) {
            Log::Error("Cannot move \"" + self->name() + "\" under a destroyed object");
            return;
        }
        // IsChildOf counts the object itself, so this also refuses making it its own parent. A
        // cycle would keep the walks up the parent chain from ending.
        if (newParent->IsChildOf(this)) {
            Log::Error("Cannot move \"" + self->name() + "\" under its own child \"" +
                       parentObject->name() + "\"");
            return;
        }
    }
    // Must be read before Reparent, because all three are computed through the old parent chain.
    const Vector3 worldPosition = position();
    const Matrix4x4 worldRotation = WorldRotation();
    const Vector3 worldScale = lossyScale();

    w->Reparent(*self, newParent ? newParent->gameObject() : nullptr);

    if (worldPositionStays && !newParent) {
        localPosition_ = worldPosition;
        localEuler_ = worldRotation.RotationEuler();
        localScale_ = worldScale;
    } else if (worldPositionStays) {
        SetPosition(worldPosition);
        localEuler_ = (Transposed3x3(newParent->WorldRotation()) * worldRotation).RotationEuler();
        const Vector3 ps = newParent->lossyScale();
        // A world scale of 6 under a parent scale of 2 becomes 3; on an axis where the parent's
        // scale is zero the local scale is left alone.
        localScale_ = {SafeDivide(worldScale.x, ps.x, localScale_.x),
                       SafeDivide(worldScale.y, ps.y, localScale_.y),
                       SafeDivide(worldScale.z, ps.z, localScale_.z)};
    }
    // Hooks of the move (activation under an active parent, or the reverse) see the final place.
    w->UpdateHierarchyState(*self);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// An object counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Child index " + std::to_string(index) + " of \"" + name() +
                   "\" is out of range (" + std::to_string(childCount()) + " children)");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)]->transform();
}

// Descends one path part at a time, skipping empty parts, so "a//b" equals "a/b" and an empty path
// returns this transform. The first living child of a matching name is taken, with no return to a
// later namesake if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : t->children_) {
            if (!child->IsDestroyed() && child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

// Searches the list that holds this object: the parent's children, or the scene's roots. A
// detached object is not in the list searched, so it gets 0.
int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (!self) return 0;
    const auto& siblings = parent()       ? parent()->children_
                           : self->scene_ ? self->scene_->roots
                                          : children_;  // detached: alone
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (!self) return;
    auto* siblings = parent()       ? &parent()->children_
                     : self->scene_ ? &self->scene_->roots
                                    : nullptr;
    if (!siblings || siblings->empty()) return;
    auto it = std::find_if(siblings->begin(), siblings->end(),
                           [self](const auto& s) { return s.get() == self; });
    if (it == siblings->end()) return;
    // This copy keeps the object alive while it is out of the list.
    auto keep = *it;
    siblings->erase(it);
    // Clamped after the removal, so the index is the final place: among three siblings, 5 becomes
    // 2, the last.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, std::move(keep));
}

}  // namespace engine
