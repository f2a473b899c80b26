// A scene object: a name, an active flag, a layer, a tag, a transform and its components.
// Scenes own their root objects; objects own their children and their components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

namespace detail {
struct Scene;
}

class GameObject final : public Object {
public:
    // A new active root object in the active scene.
    static GameObject* Create(std::string name = "GameObject");

    void SetName(std::string name) override;

    Transform* transform() const { return transform_.get(); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    // 0..31; other values are refused with an error in the log.
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The name of the scene this object belongs to ("DontDestroyOnLoad" once kept across loads).
    const std::string& sceneName() const;

    // Adds a new T. Its Awake runs at once when this object is active in the hierarchy, else at
    // the object's first activation; OnEnable follows when both are active and enabled.
    template <class T>
    T* AddComponent();

    // Lookups match derived classes and skip destroyed components. The ...InChildren and
    // ...InParent forms search this object first, then depth first down or up, and see only
    // objects active in the hierarchy unless includeInactive is set.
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

private:
    friend struct detail::World;
    friend class Transform;
    GameObject();

    bool Attach(std::shared_ptr<Component> component);
    GameObject* ParentObject() const;
    const std::vector<std::shared_ptr<GameObject>>& ChildObjects() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    detail::Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Made while the engine holds back activation (a scene or template being built): its hooks
    // wait until the whole tree is built.
    bool held_ = false;
    bool destroying_ = false;
};

// The first object active in the hierarchy with this name, in scene order; a name with '/'
// is a path ("/a/b" from a root, "a/b" from any object named a). Null when none.
GameObject* Find(std::string_view name);

namespace detail {
// Calls visit for each object of the loaded scenes in scene order (the active scene's roots
// depth first, then the kept objects); stops when visit returns false.
void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit);
}  // namespace detail

// Components of the type on objects active in the hierarchy, in scene order.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    detail::VisitObjects(false, [&found](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    detail::VisitObjects(false, [&found](GameObject& go) {
        for (T* c : go.GetComponents<T>()) found.push_back(c);
        return true;
    });
    return found;
}

// ---- template bodies ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
    auto component = std::make_shared<T>();
    T* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : ChildObjects()) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    GameObject* go = gameObject();
    return go ? go->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine

#include "engine/Transform.h"
