// Scenes registered by name with a builder that lays out their objects. One scene is active at a
// time, beside the objects kept across loads (DontDestroyOnLoad).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace engine {

namespace detail {
struct World;
}

// A scene loading in the background. progress goes 0 .. 0.9 while loading (0.3 per frame) and
// stays at 0.9 while allowSceneActivation is false; the switch follows at the end of the frame
// in which loading is done and activation is allowed, and then isDone is true and progress 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool IsDone() const { return isDone_; }  // lets routines await it
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend struct detail::World;
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registering a name again replaces its builder. Registrations outlive engines.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Switches at the end of this frame: every object but the kept ones is destroyed, then the
    // builder runs (its objects wake once all of them exist) and sceneLoaded is raised.
    // An unregistered name logs an error and changes nothing. A later request replaces a
    // pending one.
    static void LoadScene(std::string_view name);
    // Null, with an error in the log, for an unregistered name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static const std::string& activeSceneName();
    // Raised with the scene's name after its builder ran and its objects woke.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
