/*
 * Numbers objects from 1 upwards and gives each its own lifetime token.
 */
#include "engine/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 0;
}

Object::Object() : instanceId_(++g_nextInstanceId), life_(std::make_shared<char>(0)) {}

}  // namespace engine
