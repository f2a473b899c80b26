// Naming and rejecting singleton instances.
#include "game/core/Singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace game::singleton_detail {

// Names singleton classes and removes surplus instances. The name is the demangled type name cut
// at the first "<", then stripped up to the last "::", so game::Pool<game::Item> gives Pool. If
// demangling fails, the raw name is cut the same way.
std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" of their own; cut them first.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void RejectDuplicate(engine::Behaviour& duplicate, const std::string& typeName) {
    engine::GameObject* go = duplicate.gameObject();
    engine::Log::Warning("A second " + typeName + " on \"" + (go ? go->name() : std::string()) +
                         "\" is destroyed: only one may live.");
    // The whole object goes, not just the duplicate component.
    engine::Destroy(go);
}

}  // namespace game::singleton_detail
