// The two bases of the game's managers: one live instance per class, reached through I().
//
// vhGlobalSingletonBehaviour<T>: app-wide; the instance survives scene loads and is made once
// a run. After it is destroyed I() keeps returning it, so its memory is kept until exit and
// its data stays readable by the teardown code that still asks for it.
// vhLocalSingletonBehaviour<T>: per scene; it dies with its scene, and the next I() makes a new
// one in whatever scene is current.
//
// Either base finds an instance a scene already holds, or creates one on a new object named
// after the class; a second live instance destroys its own object with a warning. T is always
// the deriving class itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

namespace singleton_detail {

// The class's own name without namespaces or template arguments ("AppTimer").
std::string SimpleTypeName(const std::type_info& type);
void RejectDuplicate(engine::Behaviour& duplicate, const std::string& typeName);
// A found instance, or a new one on a new root object named after the class; null when no
// engine is running (the engine logs that), since there is no scene to put it in.
template <class T>
T* FindOrCreate() {
    if (T* found = engine::FindObjectOfType<T>()) return found;
    engine::GameObject* holder = engine::GameObject::Create(SimpleTypeName(typeid(T)));
    if (holder == nullptr) return nullptr;
    return holder->template AddComponent<T>();
}

}  // namespace singleton_detail

template <class T>
class vhGlobalSingletonBehaviour : public engine::Behaviour {
public:
    static T* I() { return Instance(); }
    static T* Instance() {
        StartOfRun();
        if (Alive() || _destroyed) return _instance;
        return Load();
    }
    // Stores the instance without any test.
    static void SetInstance(T* value) {
        StartOfRun();
        _instance = value;
        _kept = engine::Keep(value);
    }
    static void Init() {
        StartOfRun();
        if (!Alive()) Load();
    }

    // The creation handler; runs once per object, whether the engine or Load calls it first.
    void Awake() override {
        if (awaken) return;
        awaken = true;
        StartOfRun();
        T* self = static_cast<T*>(this);
        if (Alive() && _instance != self) {
            singleton_detail::RejectDuplicate(*this, singleton_detail::SimpleTypeName(typeid(T)));
            return;
        }
        _instance = self;
        _kept = engine::Keep(self);
        engine::DontDestroyOnLoad(gameObject());
        DoAwake();
    }

    virtual void DoAwake() {}
    virtual void DoDestroy() {}

protected:
    // The destruction handler. The instance stays stored: I() hands it out from now on.
    void OnDestroy() override {
        if (_instance != static_cast<T*>(this)) return;
        _destroyed = true;
        DoDestroy();
    }

private:
    static bool Alive() { return _instance != nullptr && !_instance->IsDestroyed(); }

    static T* Load() {
        T* found = singleton_detail::FindOrCreate<T>();
        if (found) static_cast<vhGlobalSingletonBehaviour*>(found)->Awake();
        return found;
    }

    // Each engine run starts without an instance (tests make one engine after another); the
    // last run's instance is let go only now, so nothing read during its teardown is freed.
    static void StartOfRun() {
        const std::uint64_t run = engine::Engine::RunId();
        if (_run == run) return;
        _run = run;
        _instance = nullptr;
        _kept.reset();
        _destroyed = false;
    }

    static inline T* _instance = nullptr;
    // Holds _instance's memory past its destruction, until the next run or exit.
    static inline std::shared_ptr<T> _kept;
    static inline bool _destroyed = false;
    static inline std::uint64_t _run = 0;
    bool awaken = false;
};

template <class T>
class vhLocalSingletonBehaviour : public engine::Behaviour {
public:
    static T* I() { return Instance(); }
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        return Load();
    }
    // Stores the instance without any test.
    static void SetInstance(T* value) { _instance = value; }
    static void Init() {
        if (!Inited()) Load();
    }
    // Whether a live instance is stored; never makes one, so teardown code can ask safely.
    static bool Inited() { return static_cast<bool>(_instance); }

    virtual void DoAwake() {}
    virtual void DoDestroy() {}

protected:
    // The creation handler; runs once per object, whether the engine or Load calls it first.
    void Awake() override {
        if (awaken) return;
        awaken = true;
        T* self = static_cast<T*>(this);
        T* live = _instance.Get();
        if (live != nullptr && live != self) {
            singleton_detail::RejectDuplicate(*this, singleton_detail::SimpleTypeName(typeid(T)));
            return;
        }
        _instance = self;
        DoAwake();
    }

    // The destruction handler: the instance is let go before DoDestroy, so Inited() is
    // already false inside it.
    void OnDestroy() override {
        if (_instance.Get() != static_cast<T*>(this)) return;
        _instance = nullptr;
        DoDestroy();
    }

private:
    static T* Load() {
        T* found = singleton_detail::FindOrCreate<T>();
        if (found) static_cast<vhLocalSingletonBehaviour*>(found)->Awake();
        return found;
    }

    // A handle: it reads as null once the instance is destroyed, whatever run it came from.
    static inline engine::Ref<T> _instance;
    bool awaken = false;
};

}  // namespace game
