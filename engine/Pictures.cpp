/*
 * Asks the world's backend; with no world, the answer is true.
 */
#include "engine/Pictures.h"

#include "engine/detail/World.h"

namespace engine {

bool Pictures::Decodes(const std::filesystem::path& path) {
    detail::World* w = detail::TryWorld();
    return w == nullptr || w->backend.DecodesPicture(path);
}

}  // namespace engine
