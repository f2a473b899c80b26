// The level's ground picture and horizon band behind the tiles, fitted to the map's rectangle
// once the level has set it, and the chapter's ambient particle packs; the Background component
// picks the pictures and the pack by the level's chapter.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/PinchToZoomCamera2D.h"

namespace game {

// Lays the ground picture over the map's whole rectangle and the horizon pieces side by side
// along its top edge, again whenever the rectangle changes; the packs blow in from the top.
class MapBackdrop : public engine::Behaviour {
public:
    engine::Ref<Background> background;

protected:
    void LateUpdate() override;

private:
    // Found once: a search of the whole scene every frame costs more the bigger the map.
    engine::Ref<BoundingBox2D> box_;
    Bounds2D placed_;
    bool fitted_ = false;
};

// Builds them in the active scene, behind the tiles and on the layer the ground is pre-rendered
// from.
Background* BuildLevelBackground();

}  // namespace game
