// The comic scenes come later. Until then each comic's scene passes straight on to the meta
// map through the loader, so every route that leads to a comic still reaches a playable screen;
// the comic's mark in the profile is set by whoever chose the comic, as it will be then.
#pragma once

#include "engine/Behaviour.h"

namespace game {

class ComicsPassOn : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
