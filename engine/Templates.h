// Object templates: a builder per name that makes a fresh object tree (named children,
// components and their settings).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Templates {
public:
    // The builder fills the root object it is handed, which carries the template's name.
    using Builder = std::function<void(GameObject& root)>;

    // Registering a name again replaces its builder. Registrations outlive engines.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
};

// A fresh tree of the template, placed at the world position under parent (null: a root of the
// active scene). Its behaviours wake (Awake, OnEnable) once the whole tree is built and placed.
// Null, with an error in the log, for an unregistered name.
GameObject* Instantiate(std::string_view templateName, Vector3 position,
                        Transform* parent = nullptr);
// The same, keeping the position the builder set (local to parent).
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);

}  // namespace engine
