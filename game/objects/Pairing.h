// The pairing of stations and gates as a level loads: an object takes the first waiting object
// that matches it as its partner (both ways), or waits in the list itself.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Ref.h"

namespace game {

template <class T, class Matches>
void PairWithWaiting(T* self, std::vector<engine::Ref<T>>& waiting, Matches matches) {
    const auto match = std::find_if(waiting.begin(), waiting.end(), [&](const engine::Ref<T>& r) {
        const T* other = r.Get();
        return other && other != self && matches(*other);
    });
    if (match == waiting.end()) {
        waiting.emplace_back(self);
        return;
    }
    self->otherPortal = *match;
    self->otherPortal->otherPortal = self;
    waiting.erase(match);
}

}  // namespace game
