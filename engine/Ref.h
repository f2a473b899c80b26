// Handles to scene objects and components. A handle reads as null once its target is destroyed,
// even while something still keeps the memory, and it never dangles: store handles, not pointers,
// and test them before use.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
    Ref(T* target) {        // NOLINT: a handle is made wherever a pointer is at hand
        if (target) {
            if (auto owner = static_cast<const Object*>(target)->weak_from_this().lock()) {
                ptr_ = std::shared_ptr<T>(owner, target);
            }
        }
    }
    // Up-casts are implicit.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.ptr_) {}  // NOLINT
    // Down-casts check the type and yield null when it does not match.
    template <class U>
    requires(!std::is_convertible_v<U*, T*> &&
             std::is_polymorphic_v<U>) explicit Ref(const Ref<U>& other) {
        if (auto locked = other.ptr_.lock()) {
            if (T* cast = dynamic_cast<T*>(locked.get())) ptr_ = std::shared_ptr<T>(locked, cast);
        }
    }

    // The target, or null once it is destroyed. The pointer is for use now, not for keeping.
    T* Get() const {
        auto locked = ptr_.lock();
        if (!locked || static_cast<const Object*>(locked.get())->IsDestroyed()) return nullptr;
        return locked.get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsDestroyed() const { return Get() == nullptr; }
    void Reset() { ptr_.reset(); }

    // Two handles are equal when they name the same target; destroyed targets equal null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        const T* a = Get();
        const U* b = other.Get();
        if (!a || !b) return !a && !b;
        return static_cast<const Object*>(a) == static_cast<const Object*>(b);
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;
    std::weak_ptr<T> ptr_;
};

// Keeps a scene object's or component's memory alive on purpose, also past its destruction, for
// the few owners that must stay readable after the engine destroyed them (the app-wide managers
// until exit). Null when the target is not held by the engine.
template <class T>
std::shared_ptr<T> Keep(T* target) {
    if (!target) return nullptr;
    auto owner = static_cast<const Object*>(target)->weak_from_this().lock();
    if (!owner) return nullptr;
    return std::shared_ptr<T>(owner, target);
}

}  // namespace engine

namespace engine {

template <class T>
void Destroy(const Ref<T>& target) {
    Destroy(target.Get());
}
template <class T>
void Destroy(const Ref<T>& target, float seconds) {
    Destroy(target.Get(), seconds);
}
template <class T>
void DestroyImmediate(const Ref<T>& target) {
    DestroyImmediate(target.Get());
}

}  // namespace engine
