// The level screen's interface, laid out in the level scene: a camera of its own for the
// interface layer, the three bars (bottom, resources, timer), the level's windows with their
// clips, the window shadow, the scene shade and the tap blockers, drawn with placeholder art.
#pragma once

#include "engine/Camera.h"

namespace game {

// Called by the level scene's builder.
void BuildLevelFrame();

// Points the map's camera so that every map object shows in the room between the top and the
// bottom bars: the level camera's start view, whose rectangle bounds its panning.
void FitMapBetweenBars(engine::Camera& map);

}  // namespace game
