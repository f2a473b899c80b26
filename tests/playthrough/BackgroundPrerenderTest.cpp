// The level's still ground drawn once into a texture: the pass that draws it holds the tiles and
// the still scenery, the level then shows one quad in their place, and a texture that shows
// another level is never shown.
#include "game/presentation/BackgroundPrerender.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "game/data/LevelDataManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "support/LevelHarness.h"

namespace {

using testsupport::LevelHarness;

struct PassCount {
    int tiles = 0;
    int quads = 0;
    int scenery = 0;
};

// What the last frame drew into the texture (toTexture) or on the screen's map camera.
PassCount Count(const engine::DrawList& list, bool toTexture) {
    PassCount c;
    const auto* map = engine::Camera::main();
    for (const engine::CameraPass& pass : list.cameras) {
        const bool texture = pass.targetTexture >= 0;
        if (texture != toTexture) continue;
        if (!texture && pass.cameraId != map->GetInstanceID()) continue;
        for (int k = pass.firstItem; k < pass.firstItem + pass.itemCount; ++k) {
            const engine::DrawItem& item = list.items[static_cast<std::size_t>(k)];
            if (item.renderTexture >= 0) ++c.quads;
            if (item.sprite.rfind("road", 0) == 0) ++c.tiles;
            if (item.sprite.find("tree") != std::string::npos) ++c.scenery;
        }
    }
    return c;
}

TEST(BackgroundPrerender, OnePassHoldsTheGroundThenOneQuadShowsIt) {
    LevelHarness level(GAME_CONTENT_DIR);
    ASSERT_TRUE(level.Load(1));
    const int tiles = static_cast<int>(game::HexGrid::I()->Tiles().size());
    ASSERT_GT(tiles, 10);
    PassCount rendered;
    for (int frame = 0; frame < 10 && rendered.tiles == 0; ++frame) {
        level.Step();
        rendered = Count(level.Engine().backend.lastDrawList(), true);
    }
    EXPECT_EQ(rendered.tiles, tiles);
    EXPECT_GT(rendered.scenery, 0);
    level.Step(2);
    game::BackgroundRenderTexture* texture = game::BackgroundRenderTexture::I();
    EXPECT_TRUE(texture->Shows(1));
    const PassCount onScreen = Count(level.Engine().backend.lastDrawList(), false);
    EXPECT_EQ(onScreen.quads, 1);
    EXPECT_EQ(onScreen.tiles, 0);
    EXPECT_EQ(Count(level.Engine().backend.lastDrawList(), true).tiles, 0);  // rendered once

    // A texture of another level is not shown: the ground draws itself again.
    texture->level = 2;
    level.Step(2);
    const PassCount stale = Count(level.Engine().backend.lastDrawList(), false);
    EXPECT_EQ(stale.quads, 0);
    EXPECT_EQ(stale.tiles, tiles);
}

}  // namespace
