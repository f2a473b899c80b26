// The frame loop: one Engine drives the scenes through a backend. Make one, call Frame() once per
// displayed frame. Engine-wide calls (GameObject::Create, Time, Input, SceneManager...) act on
// the engine made last that is still alive.
//
// Order of one frame:
//   1. time: the backend's frame time, cut to Time::maximumDeltaTime; fixed steps counted
//   2. input: the backend's events become this frame's touches, keys and text
//   3. Start of the behaviours that became active and enabled since the last frame
//   4. touch delivery (OnTouchDown/Drag/Up/UpAsButton) through the nearest collider of touch 0
//   5. Update, in creation order
//   6. delayed calls (Invoke), then routines, in the order they were started
//   7. LateUpdate, in creation order
//   8. drawing: renderers collected per camera, sorted, handed to the backend
//   9. end of frame: EndOfFrame routines, due delayed destroys, Destroy requests, a pending
//      scene switch (LoadScene, LoadSceneAsync progress), then removed entries are compacted
//      and destroyed memory no handle keeps is released
// Behaviours added during a frame first update in the next one (after their Start).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/backend/Backend.h"

namespace engine {

namespace detail {
struct World;
}

class Engine {
public:
    explicit Engine(Backend& backend);
    // Destroys every object, kept ones included, with their OnDisable and OnDestroy.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // Increases with every Engine made: state that must not outlive one run (a singleton's
    // destroyed mark) can tell runs apart, so tests that make engines one after another start
    // clean.
    static std::uint64_t RunId();

    void Frame();
    Backend& backend() { return backend_; }
    detail::World& world() { return *world_; }

private:
    Backend& backend_;
    std::unique_ptr<detail::World> world_;
    Engine* previous_;
};

}  // namespace engine
