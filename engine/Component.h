// The base of everything attached to a scene object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    // The object this component is attached to; null once that object's memory is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The same lookups as the object's (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend struct detail::World;
    friend class GameObject;
    std::weak_ptr<GameObject> owner_;
};

}  // namespace engine

// The lookups' bodies need GameObject complete.
#include "engine/GameObject.h"
