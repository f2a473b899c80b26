// The base of every scene object and component: a name, an instance id and a destroyed mark.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct World;
}

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique in the run and increasing, so it also tells which of two objects came first.
    std::uint64_t GetInstanceID() const { return instanceId_; }

    // True once the engine destroyed the object. Its memory may still live (a handle or Keep
    // holds it), but it takes part in nothing any more.
    bool IsDestroyed() const { return destroyed_; }

    // Expires when the object is destroyed: engine::Event skips subscribers whose token expired.
    std::weak_ptr<const void> LifetimeToken() const { return life_; }

protected:
    Object();

private:
    friend struct detail::World;

    std::string name_;
    std::uint64_t instanceId_;
    bool destroyed_ = false;
    std::shared_ptr<const void> life_;
};

class GameObject;

// Destroys a scene object (with its children) or a single component at the end of this frame:
// OnDisable, then OnDestroy run, and handles to it read as null from then on.
void Destroy(Object* target);
// The same, once this many seconds of engine time have passed.
void Destroy(Object* target, float seconds);
// The same, at once.
void DestroyImmediate(Object* target);
// Keeps a root object (or a component's root object) across scene loads.
void DontDestroyOnLoad(Object* target);

}  // namespace engine
