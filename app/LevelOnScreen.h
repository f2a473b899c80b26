// The level scene on screen, as the game executable runs it until the scenes around the levels
// exist: the art's collections, the level scene for a chosen level, and in that scene the map
// objects' looks handed to their sprites.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace app {

// Registers the game's scenes and templates (the level scene with the part below) and points
// sprites without a collection at the art.
void RegisterScenes();
// RegisterScenes, then loads the level scene for `level`.
void StartLevel(int level);

// The lower-case name of an object kind, which names its placeholder picture.
std::string KindSpriteName(int objectType);

// Hands each map object's look to its sprite, and clears the map's camera to grass where no
// ground is laid.
class LevelLooks : public engine::Behaviour {
protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace app
