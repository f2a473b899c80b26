// The level's still ground drawn once into a texture: the pass that draws it holds the tiles and
// the still scenery, the level then shows one quad in their place, and a texture that shows
// another level is never shown.
#include "game/presentation/BackgroundPrerender.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Camera.h"
#include "game/data/LevelDataManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/presentation/PinchToZoomCamera2D.h"
#include "game/scenes/LevelBackground.h"
#include "support/LevelHarness.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace {

using testsupport::LevelHarness;
using testsupport::TempDir;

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

// Behind the tiles lie the chapter's ground picture over the whole map and its horizon band
// along the map's top edge, both drawn into the texture with the tiles; the chapter's ambient
// pack blows over the map. Later chapters are played from a copy of the first fixture level.
TEST(BackgroundPrerender, TheLevelsChapterChoosesItsGroundHorizonAndPack) {
    const TempDir data;
    std::filesystem::copy(testsupport::FixtureLevels(), data.path(),
                          std::filesystem::copy_options::recursive);
    // The chapters' pictures at sizes of their own, so that fitting them to the map shows.
    std::filesystem::create_directories(data.path() / "Sprites");
    std::string atlas = "texture Sprites/scenery_0.png 2048 2048\n";
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const std::string n = std::to_string(chapter);
        const std::string x = std::to_string(400 * (chapter - 1));
        atlas += "sprite ground_" + n + " " + x + " 0 256 200\n";
        atlas += "sprite background_" + n + " " + x + " 400 384 128\n";
    }
    std::ofstream(data.path() / "Sprites" / "scenery.txt") << atlas;
    struct FreshCollections {
        FreshCollections() { toolkit::SpriteCollection::ClearCache(); }
        ~FreshCollections() { toolkit::SpriteCollection::ClearCache(); }
    } const fresh;
    struct Case {
        int level;
        const char* ground;
        const char* horizon;
        const char* pack;  // null: none
    } const cases[] = {
        {1, "ground_1", "background_1", nullptr},
        {14, "ground_2", "background_2", "ParticlesPack02"},
        {30, "ground_3", "background_3", "ParticlesPack03"},
        {50, "ground_5", "background_5", "ParticlesPack04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        char file[32];
        std::snprintf(file, sizeof file, "level_%02d.txt", c.level);
        if (c.level != 1) {
            std::filesystem::copy_file(data.path() / "Levels" / "level_01.txt",
                                       data.path() / "Levels" / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        LevelHarness level(data.path());
        toolkit::SpriteCollection::SetDefaultCollections({"scenery"});
        ASSERT_TRUE(level.Load(c.level));
        bool drawnIntoTexture = false;
        for (int frame = 0; frame < 10 && !drawnIntoTexture; ++frame) {
            level.Step();
            for (const engine::CameraPass& pass : level.Engine().backend.lastDrawList().cameras) {
                if (pass.targetTexture < 0) continue;
                for (int k = pass.firstItem; k < pass.firstItem + pass.itemCount; ++k) {
                    const auto& item = level.Engine().backend.lastDrawList().items[k];
                    if (item.sprite == c.ground) drawnIntoTexture = true;
                }
            }
        }
        EXPECT_TRUE(drawnIntoTexture);
        const auto* box = engine::FindObjectOfType<game::BoundingBox2D>();
        ASSERT_NE(box, nullptr);
        const game::Bounds2D& map = box->BoundingBox();
        auto* background = engine::FindObjectOfType<game::Background>();
        ASSERT_NE(background, nullptr);
        const toolkit::Sprite* ground = background->backSprite.Get();
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->spriteName(), c.ground);
        const engine::Bounds covered = ground->GetBounds();
        EXPECT_NEAR(covered.extents.x, map.extents.x, 1.0f);
        EXPECT_NEAR(covered.extents.y, map.extents.y, 1.0f);
        EXPECT_NEAR(ground->transform()->position().x + covered.center.x, map.center.x, 1.0f);
        EXPECT_NEAR(ground->transform()->position().y + covered.center.y, map.center.y, 1.0f);
        EXPECT_GT(ground->transform()->position().z, game::HexGrid::kGroundZ);  // behind the tiles
        ASSERT_FALSE(background->topImageSprite.empty());
        float left = map.center.x - map.extents.x;
        for (const auto& ref : background->topImageSprite) {
            const toolkit::Sprite* piece = ref.Get();
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->spriteName(), c.horizon);
            engine::Bounds b = piece->GetBounds();  // about the piece's own place
            b.center = b.center + piece->transform()->position();
            EXPECT_NEAR(b.center.y + b.extents.y, map.center.y + map.extents.y, 1.0f);
            // Side by side from the left, overlapping a little.
            EXPECT_NEAR(b.center.x - b.extents.x, left, 5.0f);
            EXPECT_LE(b.center.x - b.extents.x, left);
            left = b.center.x + b.extents.x;
        }
        EXPECT_NEAR(left, map.center.x + map.extents.x, 5.0f);
        for (const engine::GameObject* pack :
             {background->m_ParticlesPack02.Get(), background->m_ParticlesPack03.Get(),
              background->m_ParticlesPack04.Get()}) {
            ASSERT_NE(pack, nullptr);
            const bool chosen = c.pack != nullptr && pack->name() == c.pack;
            EXPECT_EQ(pack->activeSelf(), chosen) << pack->name();
        }
    }
}

}  // namespace
