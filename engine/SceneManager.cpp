// Scene and template registries, scene loading and instantiation.
#include "engine/SceneManager.h"

#include <map>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/detail/World.h"

namespace engine {

namespace {

// Built on first use, so that registrations made by static initialisers in other source files work
// whatever order those run in. std::less<> lets lookups take a string_view without making a
// string.
std::map<std::string, SceneManager::Builder, std::less<>>& SceneBuilders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}

std::map<std::string, Templates::Builder, std::less<>>& TemplateBuilders() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

// The pointer leads into the registry, where registering the same name again changes the builder
// behind it, so callers store a copy.
const SceneManager::Builder* FindScene(std::string_view name) {
    auto& all = SceneBuilders();
    auto it = all.find(name);
    if (it == all.end()) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered");
        return nullptr;
    }
    return &it->second;
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // A second registration under the same name replaces the first.
    SceneBuilders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return SceneBuilders().count(name) > 0;
}

// Only notes the request and a copy of the builder in the world; no scene is built here. The
// latest request wins: a pending background load is dropped, and an earlier LoadScene is
// overwritten.
void SceneManager::LoadScene(std::string_view name) {
    detail::World* w = detail::RequireWorld("LoadScene");
    if (!w) return;
    const Builder* builder = FindScene(name);
    if (!builder) return;
    if (w->pendingAsync) {
        Log::Warning("Loading \"" + std::string(name) + "\" replaces the background load of \"" +
                     w->pendingAsync->sceneName() + "\"");
        w->pendingAsync.reset();
        w->pendingAsyncBuilder = nullptr;
    }
    w->pendingScene = std::string(name);
    w->pendingBuilder = *builder;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    detail::World* w = detail::RequireWorld("LoadSceneAsync");
    if (!w) return nullptr;
    const Builder* builder = FindScene(name);
    if (!builder) return nullptr;
    if (w->pendingScene || w->pendingAsync) {
        Log::Warning("Loading \"" + std::string(name) + "\" replaces a pending scene load");
        // Keeps at most one kind of load pending; an earlier background load is replaced below by
        // the new operation.
        w->pendingScene.reset();
        w->pendingBuilder = nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(name);
    w->pendingAsync = op;
    w->pendingAsyncBuilder = *builder;
    return op;
}

const std::string& SceneManager::activeSceneName() {
    static const std::string none;
    detail::World* w = detail::TryWorld();
    return w ? w->active.name : none;
}

// Without a world, callers get a separate event so that the reference is still valid; handlers
// added to it are not carried over to a world's event.
Event<const std::string&>& SceneManager::sceneLoaded() {
    static Event<const std::string&> detached;
    detail::World* w = detail::TryWorld();
    return w ? w->sceneLoaded : detached;
}

// ---- templates ----

void Templates::Register(std::string name, Builder builder) {
    TemplateBuilders()[std::move(name)] = std::move(builder);
}

bool Templates::IsRegistered(std::string_view name) {
    return TemplateBuilders().count(name) > 0;
}

namespace {

GameObject* Build(std::string_view templateName, const Vector3* position, Transform* parent) {
    detail::World* w = detail::RequireWorld("Instantiate");
    if (!w) return nullptr;
    auto& all = TemplateBuilders();
    auto it = all.find(templateName);
    if (it == all.end()) {
        Log::Error("Template \"" + std::string(templateName) + "\" is not registered");
        return nullptr;
    }
    // A copy: the builder may register templates itself.
    const Templates::Builder builder = it->second;
    // Every path from here must reach EndHold, so the early returns all come before this line.
    w->BeginHold();
    GameObject* root = w->CreateObject(std::string(templateName));
    if (builder) builder(*root);
    // The builder may have destroyed the root, hence the checks; the pointer is returned even
    // then. The position comes after parenting, so it has the last word over the builder's
    // placement, and a null position leaves that placement alone.
    if (parent && !root->IsDestroyed()) root->transform()->SetParent(parent, false);
    if (position && !root->IsDestroyed()) root->transform()->SetPosition(*position);
    w->EndHold();
    return root;
}

}  // namespace

GameObject* Instantiate(std::string_view templateName, Vector3 position, Transform* parent) {
    return Build(templateName, &position, parent);
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return Build(templateName, nullptr, parent);
}

}  // namespace engine
