/*
 * Builds the level's backdrop as a tree of sprites and particle packs, and fits it to the map
 * later. The builder gives the pieces neither size nor position, since the map's rectangle is not
 * known until the level has loaded. MapBackdrop therefore checks after each frame's updates, waits
 * for a BoundingBox2D to appear and lays the pieces out from it. The Background component holds
 * the references that both sides work through.
 */
#include "game/scenes/LevelBackground.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "game/presentation/HexGrid.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace game {

namespace {

// Behind the tiles (and the scenery before them), in front of the background's tap collider.
constexpr float kGroundPictureZ = HexGrid::kGroundZ + 60.0f;
// Ten units nearer than the ground picture, so the horizon is drawn over it where they overlap at
// the map's top edge.
constexpr float kHorizonZ = HexGrid::kGroundZ + 50.0f;
constexpr int kHorizonPieces = 6;
constexpr float kHorizonOverlap = 4.0f;

// Zero when no sprite is set, which Fit takes as nothing to scale.
engine::Vector2 SpriteSize(const toolkit::Sprite& sprite) {
    const toolkit::SpriteDefinition* d = sprite.CurrentSprite();
    return d != nullptr ? d->size : engine::Vector2{};
}

// The sprite scaled to that width (and, when given, that height; else in proportion).
engine::Vector2 Fit(toolkit::Sprite& sprite, float width, float height = 0.0f) {
    // The scale is worked out from the sprite definition's own size, so fitting again does not add
    // up. A 200 by 100 sprite fitted to width 400 gets scale 2 and returns 400 by 200; with height
    // 300 given as well it returns 400 by 300.
    const engine::Vector2 size = SpriteSize(sprite);
    // Without a size the division below would fail; the sprite keeps its scale and the caller gets
    // a drawn size of zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return {};
    const float kx = width / size.x;
    const float ky = height > 0.0f ? height / size.y : kx;
    sprite.SetScale({kx, ky, 1.0f});
    return {size.x * kx, size.y * ky};
}

toolkit::Sprite* Picture(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->SetLayer(kBackTextureLayer);
    return go->AddComponent<toolkit::Sprite>();
}

// An ambient pack: motes drifting down over the map, switched on by the background's chapter.
engine::GameObject* Pack(engine::Transform* parent, const std::string& name, engine::Color colour,
                         float size, float speed) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* motes = go->AddComponent<engine::ParticleSystem>();
    motes->loop = true;
    motes->playOnAwake = true;
    // Six motes a second living 14 seconds make about 84 at once, which stays under the cap of
    // 120. Raising the rate or the lifetime means raising maxParticles too.
    motes->emissionRate = 6.0f;
    motes->startLifetime = 14.0f;
    motes->startSpeed = speed;
    motes->direction = 270.0f;
    motes->spread = 70.0f;
    motes->startSize = size;
    motes->endSize = size * 0.6f;
    motes->startColor = colour;
    motes->maxParticles = 120;
    go->SetActive(false);
    return go;
}

}  // namespace

void MapBackdrop::LateUpdate() {
    // Searched again on each frame until the box exists, then kept.
    if (!box_) box_ = engine::FindObjectOfType<BoundingBox2D>();
    const BoundingBox2D* box = box_.Get();
    Background* b = background.Get();
    if (box == nullptr || b == nullptr) return;
    const Bounds2D& rect = box->BoundingBox();
    // The fitted_ flag is needed because placed_ holds no real rectangle before the first fit, and
    // comparing against it could skip that fit.
    if (fitted_ && rect.center == placed_.center && rect.extents == placed_.extents) return;
    // An empty rectangle is passed over before fitted_ is set, so the next frame tries again.
    if (rect.extents.x <= 0.0f || rect.extents.y <= 0.0f) return;
    fitted_ = true;
    placed_ = rect;
    // Extents are half sizes, so the left and top edges lie one extent from the centre and the
    // full width is twice the extent.
    const float left = rect.center.x - rect.extents.x;
    const float top = rect.center.y + rect.extents.y;
    if (toolkit::Sprite* ground = b->backSprite.Get()) {
        Fit(*ground, rect.extents.x * 2.0f, rect.extents.y * 2.0f);
        ground->transform()->SetPosition({rect.center.x, rect.center.y, kGroundPictureZ});
    }
    // The max keeps an empty list from dividing by zero. A map 1200 wide with six pieces gives 200
    // each: they are drawn 204 wide, and the first is centred 100 from the left edge.
    const float pieceWidth = rect.extents.x * 2.0f /
                             static_cast<float>(std::max<std::size_t>(1, b->topImageSprite.size()));
    for (std::size_t k = 0; k < b->topImageSprite.size(); ++k) {
        toolkit::Sprite* piece = b->topImageSprite[k].Get();
        if (piece == nullptr) continue;
        // A little wider than their spacing, so that no seam shows between two of them.
        const engine::Vector2 drawn = Fit(*piece, pieceWidth + kHorizonOverlap);
        // Lowered by half its drawn height, so that its upper edge lies on the map's top edge
        // whatever the picture's proportions.
        piece->transform()->SetPosition(
            {left + pieceWidth * (static_cast<float>(k) + 0.5f), top - drawn.y * 0.5f, kHorizonZ});
    }
    // Placed whether active or not, so a pack switched on later already stands at the top of the
    // map.
    for (engine::GameObject* pack :
         {b->m_ParticlesPack02.Get(), b->m_ParticlesPack03.Get(), b->m_ParticlesPack04.Get()}) {
        if (pack != nullptr) pack->transform()->SetPosition({rect.center.x, top, 0.0f});
    }
}

Background* BuildLevelBackground() {
    engine::GameObject* root = engine::GameObject::Create("LevelBackground");
    auto* background = root->AddComponent<Background>();
    // The pictures come with the scenery's sprites, among the collections the game looks names
    // up in; without them the names are looked up there one by one.
    for (const auto& collection : toolkit::SpriteCollection::DefaultCollections()) {
        if (collection && collection->name() == "scenery") background->backAtlas = collection;
    }
    background->backSprite = Picture(root->transform(), "Ground");
    // The order in the list is the order from left to right, as MapBackdrop places each piece by
    // its index.
    for (int k = 0; k < kHorizonPieces; ++k) {
        background->topImageSprite.emplace_back(
            Picture(root->transform(), "Horizon" + std::to_string(k + 1)));
    }
    background->m_ParticlesPack02 =
        Pack(root->transform(), "ParticlesPack02", {1.0f, 0.95f, 0.6f, 0.8f}, 5.0f, 25.0f);
    background->m_ParticlesPack03 =
        Pack(root->transform(), "ParticlesPack03", {0.85f, 0.45f, 0.15f, 0.9f}, 9.0f, 40.0f);
    background->m_ParticlesPack04 =
        Pack(root->transform(), "ParticlesPack04", {1.0f, 1.0f, 1.0f, 0.9f}, 7.0f, 35.0f);
    root->AddComponent<MapBackdrop>()->background = background;
    return background;
}

}  // namespace game
