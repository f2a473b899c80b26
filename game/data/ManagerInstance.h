// The one instance of a data manager, made on first use; stands in for the singleton bases of
// the game core until the managers live in scenes.
#pragma once

#include <memory>

namespace game {

template <class T>
std::unique_ptr<T>& ManagerSlot() {
    static std::unique_ptr<T> slot;
    return slot;
}

// The instance, created and set up with `awake` on first use.
template <class T, class Awake>
T& ManagerInstance(Awake awake) {
    auto& slot = ManagerSlot<T>();
    if (!slot) {
        slot = std::make_unique<T>();
        awake(*slot);
    }
    return *slot;
}

}  // namespace game
