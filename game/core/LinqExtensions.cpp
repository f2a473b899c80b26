// The log lines of the sequence queries, kept in one place.
#include "game/core/LinqExtensions.h"

#include <string>

#include "engine/Log.h"

namespace game::linq_detail {

void LogNullEnumerable() {
    engine::Log::Error("Enumerable is null.");
}

void LogBadCast() {
    engine::Log::Error("Cast: an element is not of the requested type.");
}

void LogRepeatedKey() {
    engine::Log::Error("ToDictionary: a key came twice; no map is made.");
}

void LogEmptyHeap(const char* operation) {
    engine::Log::Error(std::string("SortingHeap: ") + operation + " on an empty heap.");
}

}  // namespace game::linq_detail
