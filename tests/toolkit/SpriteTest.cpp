// Sprites, sliced sprites and filled sprites: what they hand the backend to draw.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "engine/Collider2D.h"
#include "toolkit/Sprite.h"

namespace {

using engine::DrawKind;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using toolkit::FilledSprite;
using toolkit::SlicedSprite;
using toolkit::Sprite;
using toolkittest::ExpectNear;
using toolkittest::MakeCollection;

// Builds sprites on game objects and compares the draw items, bounds and colliders that result
// with numbers worked out by hand. A test makes a sprite with Make, changes it through its setters
// and reads the frame's draw list back through Drawn. The fixture registers two collections
// beforehand: a plain atlas, and one whose sprite has borders for slicing. World units equal
// pixels here and the world origin lands on screen point (512, 384), from which the expected
// screen positions follow.
class SpriteTest : public toolkittest::ToolkitTest {
protected:
    SpriteTest() {
        // The order gives the ids the tests rely on: house is 0 and panel is 1.
        atlas = MakeCollection("atlas", {{"house", 0, 0, 64, 32}, {"panel", 64, 0, 32, 32}});
        auto panel = std::make_shared<toolkit::SpriteCollection>("panels");
        panel->AddTexture("Sprites/panels.png");
        toolkit::SpriteDefinition d;
        d.name = "frame";
        d.uv = {0.0f, 0.0f, 0.25f, 0.25f};  // 64 px of a 256 px page
        d.size = {64.0f, 64.0f};
        // Borders of 16 on a 64-unit sprite take a quarter from each side and leave a middle of
        // 32.
        d.borderLeft = d.borderRight = d.borderTop = d.borderBottom = 16.0f;
        panel->AddSprite(d);
        toolkit::SpriteCollection::Register(panel);
    }
    template <class T = Sprite>
    T* Make(const char* sprite, Vector3 at = {}, const char* collection = "atlas") {
        GameObject* go = GameObject::Create(sprite);
        go->transform()->SetPosition(at);
        T* s = go->AddComponent<T>();
        // With the collection set first, the name is looked up there straight away and not in the
        // default collections.
        s->SetCollection(collection);
        s->SetSprite(sprite);
        return s;
    }
    std::shared_ptr<toolkit::SpriteCollection> atlas;
};

TEST_F(SpriteTest, APlainSpriteDrawsItsPictureAtItsObject) {
    Sprite* s = Make("house", {10.0f, 20.0f, 5.0f});
    s->SetColor({1.0f, 0.5f, 0.25f, 0.5f});
    const auto& list = Drawn();
    ASSERT_EQ(list.items.size(), 1u);
    const engine::DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawKind::Sprite);
    EXPECT_EQ(item.texture, "Sprites/atlas.png");
    EXPECT_EQ(item.sprite, "house");
    EXPECT_EQ(item.spriteId, 0);
    // The atlas page counts as 256 pixels square: 64 / 256 = 0.25 and 32 / 256 = 0.125.
    EXPECT_EQ(item.uv, (engine::Rect{0.0f, 0.0f, 0.25f, 0.125f}));
    ExpectNear(item.position, {10.0f, 20.0f, 5.0f});
    ExpectNear(item.size, {64.0f, 32.0f});
    EXPECT_EQ(item.color, (engine::Color{1.0f, 0.5f, 0.25f, 0.5f}));
    EXPECT_FALSE(item.flipX);
    // A pixel per unit: the 64 x 32 box around screen point (522, 404).
    EXPECT_EQ(item.screenRect, (engine::Rect{490.0f, 388.0f, 64.0f, 32.0f}));
}

TEST_F(SpriteTest, ScaleTurnAndMirrorComeFromTheObjectAndTheSpritesOwnScale) {
    struct Case {
        Vector3 parentScale;
        float parentTurn;
        Vector3 spriteScale;
        Vector2 size;
        float rotation;
        bool flipX;
    };
    // Sizes stay positive, and a mirror shows only in flipX and the rotation. There is no flip in
    // y to check: a y mirror equals an x mirror plus half a turn, hence 180 and true. Scales
    // multiply down the tree, so a parent at 0.5 makes 64 x 32 into 32 x 16.
    const Case cases[] = {
        {{1, 1, 1}, 0, {2, 1, 1}, {128, 32}, 0, false},
        {{1, 1, 1}, 90, {1, 1, 1}, {64, 32}, 90, false},
        {{-1, 1, 1}, 0, {1, 1, 1}, {64, 32}, 0, true},    // the hex ground's mirrored node
        {{1, 1, 1}, 0, {-1, 1, 1}, {64, 32}, 0, true},    // a flipped sprite
        {{-1, 1, 1}, 0, {-1, 1, 1}, {64, 32}, 0, false},  // two mirrors cancel
        {{1, -1, 1}, 0, {1, 1, 1}, {64, 32}, 180, true},  // a mirror in y is x turned over
        {{0.5f, 0.5f, 1}, 30, {1, 1, 1}, {32, 16}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parentScale.x << "," << c.parentScale.y << " turn "
                                        << c.parentTurn << " own " << c.spriteScale.x);
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalScale(c.parentScale);
        parent->transform()->SetLocalEulerAngles({0, 0, c.parentTurn});
        Sprite* s = Make("house");
        // Passing false lets the sprite take on the parent's scale and turn, which the expected
        // sizes depend on.
        s->transform()->SetParent(parent->transform(), false);
        s->SetScale(c.spriteScale);
        const auto& list = Drawn();
        ASSERT_EQ(list.items.size(), 1u);
        ExpectNear(list.items[0].size, c.size);
        // Both angles are normalized first, so that the same turn written in two ways compares as
        // equal.
        EXPECT_NEAR(engine::NormalizeDegrees(list.items[0].rotation),
                    engine::NormalizeDegrees(c.rotation), 1e-3f);
        EXPECT_EQ(list.items[0].flipX, c.flipX);
        // The sprite goes with its parent at once; otherwise the next round would find two items
        // in the list.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(SpriteTest, APivotMovesThePictureAroundTheOrigin) {
    auto c = std::make_shared<toolkit::SpriteCollection>("pivots");
    c->AddTexture("p.png");
    toolkit::SpriteDefinition d;
    d.name = "flag";
    d.size = {40.0f, 100.0f};
    d.pivot = {0.5f, 0.0f};  // standing on its foot
    c->AddSprite(d);
    toolkit::SpriteCollection::Register(c);
    Sprite* s = Make("flag", {0.0f, 0.0f}, "pivots");
    // The item's position is the centre of the picture, not the object's origin. With the pivot at
    // the foot, the centre lies (0.5 - 0) * 100 = 50 above it.
    ExpectNear(Drawn().items[0].position, {0.0f, 50.0f, 0.0f});
    s->SetScale({1.0f, -1.0f, 1.0f});  // hanging now
    ExpectNear(Drawn().items[0].position, {0.0f, -50.0f, 0.0f});
    const engine::Bounds b = s->GetBounds();
    ExpectNear(b.center, {0.0f, -50.0f, 0.0f});
    // Extents are half the size, 40 / 2 and 100 / 2, and stay positive although the scale is
    // negative.
    ExpectNear(b.extents, {20.0f, 50.0f, 0.0f});
}

TEST_F(SpriteTest, AMissingNameHasIdMinusOneAndDrawsAPlaceholderWithItsName) {
    atlas->SetPlaceholderSize({50.0f, 40.0f});
    Sprite* s = Make("castle_broken", {5.0f, 0.0f});
    EXPECT_EQ(s->spriteId(), -1);
    // The name is kept although it wasn't found. The placeholder needs it, and so does a later
    // lookup in another collection.
    EXPECT_EQ(s->spriteName(), "castle_broken");
    EXPECT_EQ(s->CurrentSprite(), nullptr);
    const auto& list = Drawn();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].spriteId, -1);
    EXPECT_EQ(list.items[0].sprite, "castle_broken");
    EXPECT_EQ(list.items[0].texture, "atlas");  // the collection, for the log line
    ExpectNear(list.items[0].size, {50.0f, 40.0f});
    // Ids outside the collection go the same way; the name comes back with a good id.
    s->SetSprite(7);
    // The atlas has the ids 0 and 1 only, so 7 is turned into -1 instead of being stored.
    EXPECT_EQ(s->spriteId(), -1);
    s->SetSprite(1);
    EXPECT_EQ(s->spriteName(), "panel");
    EXPECT_EQ(s->spriteId(), 1);
}

TEST_F(SpriteTest, ANameIsLookedUpAgainInANewCollection) {
    MakeCollection("other", {{"castle", 0, 0, 10, 10}});
    Sprite* s = Make("castle");
    EXPECT_EQ(s->spriteId(), -1);
    // Only the collection changes here. The kept name "castle" is searched again and found as the
    // first sprite of the new one.
    s->SetCollection("other");
    EXPECT_EQ(s->spriteId(), 0);
}

TEST_F(SpriteTest, ASpriteWithoutACollectionLooksItsNameUpInTheDefaultOnes) {
    // "hammer" is in this collection alone while "house" is in the atlas too, which lets the test
    // check both the search and its order.
    MakeCollection("icons", {{"hammer", 0, 0, 16, 16}, {"house", 0, 0, 8, 8}});
    GameObject* go = GameObject::Create("free");
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite("hammer");
    EXPECT_EQ(s->spriteId(), -1);  // no defaults yet
    toolkit::SpriteCollection::SetDefaultCollections({"atlas", "icons"});
    // The name is set once more so that the lookup runs with the new defaults.
    s->SetSprite("hammer");
    ASSERT_NE(s->collection(), nullptr);
    EXPECT_EQ(s->collection()->name(), "icons");
    // The collection found for "hammer" doesn't tie the sprite down: each new name searches the
    // defaults again from the first.
    s->SetSprite("house");  // in both: the first default wins
    EXPECT_EQ(s->collection()->name(), "atlas");
    s->SetSprite("castle");
    EXPECT_EQ(s->spriteId(), -1);
    // A name found nowhere also drops the collection that the last successful search had picked.
    EXPECT_EQ(s->collection(), nullptr);
    // A sprite with a collection of its own never looks elsewhere.
    Sprite* own = Make("hammer");
    EXPECT_EQ(own->spriteId(), -1);
    EXPECT_EQ(own->collection()->name(), "atlas");
}

TEST_F(SpriteTest, NothingSetDrawsNothingAndADisabledSpriteIsHidden) {
    // A sprite that was never given a name draws nothing at all, unlike one with an unknown name,
    // which draws a placeholder.
    GameObject::Create("empty")->AddComponent<Sprite>();
    Sprite* s = Make("house");
    s->SetEnabled(false);
    EXPECT_TRUE(Drawn().items.empty());
    s->SetEnabled(true);
    EXPECT_EQ(Drawn().items.size(), 1u);
}

TEST_F(SpriteTest, ABoxColliderFollowsTheSprite) {
    Sprite* s = Make("house", {100.0f, 0.0f});
    s->SetColliderMode(Sprite::ColliderMode::Box);
    // The test adds no collider itself; choosing the Box mode has to create it on the same object.
    auto* box = s->gameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vector2{64.0f, 32.0f}));
    s->SetSprite("panel");
    EXPECT_EQ(box->size(), (Vector2{32.0f, 32.0f}));
    // The panel at x 100 covers 84 to 116 across and -16 to 16 up, so (115, 15) is just inside.
    // The next point, at x 118, is outside, but would still be inside the old house box, which
    // reached 132.
    EXPECT_TRUE(box->OverlapPoint({115.0f, 15.0f}));
    EXPECT_FALSE(box->OverlapPoint({118.0f, 0.0f}));
}

// ---- sliced sprites ----

TEST_F(SpriteTest, ASlicedSpriteKeepsItsBordersAndStretchesItsMiddle) {
    auto* s = Make<SlicedSprite>("frame", {}, "panels");
    s->SetDimensions({200.0f, 100.0f});
    const auto& list = Drawn();
    ASSERT_EQ(list.items.size(), 1u);
    const engine::DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawKind::Mesh);
    // Four columns by four rows of vertices make nine cells, each of two triangles: 9 * 6 = 54
    // indices.
    ASSERT_EQ(item.vertices.size(), 16u);
    EXPECT_EQ(item.indices.size(), 54u);
    // Rows from the bottom, columns from the left; centred on the object.
    const float xs[] = {-100, -84, 84, 100};
    // The inner lines lie one border in from the edges, whatever the size: -50 + 16 = -34 and 50 -
    // 16 = 34.
    const float ys[] = {-50, -34, 34, 50};
    // In the texture a border takes 16 / 64 of the sprite's 0.25, which is 0.0625. The v values
    // below run from high to low because v grows downwards while the rows are counted upwards.
    const float us[] = {0.0f, 0.0625f, 0.1875f, 0.25f};
    const float vs[] = {0.25f, 0.1875f, 0.0625f, 0.0f};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const auto& v = item.vertices[static_cast<std::size_t>(row * 4 + col)];
            ExpectNear(v.position, {xs[col], ys[row]});
            ExpectNear(v.uv, {us[col], vs[row]});
        }
    }
    ExpectNear(item.size, {200.0f, 100.0f});
    // Vertex 0 is the lower left corner: 512 - 100 = 412 and 384 - 50 = 334.
    ExpectNear(item.screenVertices[0], {412.0f, 334.0f});
}

TEST_F(SpriteTest, ASlicedSpriteSmallerThanItsBordersShrinksThemAndCanLeaveItsMiddleOut) {
    auto* s = Make<SlicedSprite>("frame", {}, "panels");
    s->SetAnchor(toolkit::Anchor::LowerLeft);
    // The two side borders want 32 units but only 16 are there, so both shrink by half. The height
    // of 64 has room for its borders and needs no shrinking.
    s->SetDimensions({16.0f, 64.0f});
    s->SetBorderOnly(true);
    const auto& item = Drawn().items[0];
    // Leaving the middle out drops one cell of nine, 8 * 6 = 48 indices, while the vertex grid
    // keeps all sixteen points.
    EXPECT_EQ(item.indices.size(), 48u);
    ExpectNear(item.vertices[0].position, {0.0f, 0.0f});
    ExpectNear(item.vertices[1].position, {8.0f, 0.0f});  // half of each 16-unit border
    // The second and third columns meet at 8, so the middle has no width but the borders don't
    // overlap.
    ExpectNear(item.vertices[2].position, {8.0f, 0.0f});
    ExpectNear(item.vertices[15].position, {16.0f, 64.0f});
    // With the anchor at the lower left, the bounds start at the origin and their centre is half
    // the dimensions.
    const engine::Bounds b = s->GetBounds();
    ExpectNear(b.center, {8.0f, 32.0f, 0.0f});
}

// ---- filled sprites ----

TEST_F(SpriteTest, AFilledSpriteCutsItsPictureAlongOneAxis) {
    struct Case {
        FilledSprite::FillDirection direction;
        bool inverted;
        float lowX, highX, lowY, highY;  // the drawn rectangle of a 64 x 32 sprite at half fill
        float lowU, highU, lowV, highV;
    };
    using D = FilledSprite::FillDirection;
    // Half fill keeps the left or the lower half, and inverted keeps the other one. Position and
    // texture are cut by the same share, so the picture is cropped and not squeezed: x from -32 to
    // 0 goes with u from 0 to 0.125. The lower half has the higher v values, 0.0625 to 0.125,
    // because v grows downwards.
    const Case cases[] = {
        {D::Horizontal, false, -32, 0, -16, 16, 0.0f, 0.125f, 0.0f, 0.125f},
        {D::Horizontal, true, 0, 32, -16, 16, 0.125f, 0.25f, 0.0f, 0.125f},
        {D::Vertical, false, -32, 32, -16, 0, 0.0f, 0.25f, 0.0625f, 0.125f},
        {D::Vertical, true, -32, 32, 0, 16, 0.0f, 0.25f, 0.0f, 0.0625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " " << c.inverted);
        auto* s = Make<FilledSprite>("house");
        s->SetFillDirection(c.direction);
        s->SetFillInverted(c.inverted);
        s->SetFillValue(0.5f);
        const auto& item = Drawn().items.back();
        ASSERT_EQ(item.vertices.size(), 4u);
        // The lowest and highest values are gathered over all four corners, so the check doesn't
        // depend on the order of the vertices.
        float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
        float lu = 1e9f, hu = -1e9f, lv = 1e9f, hv = -1e9f;
        for (const auto& v : item.vertices) {
            lx = std::min(lx, v.position.x), hx = std::max(hx, v.position.x);
            ly = std::min(ly, v.position.y), hy = std::max(hy, v.position.y);
            lu = std::min(lu, v.uv.x), hu = std::max(hu, v.uv.x);
            lv = std::min(lv, v.uv.y), hv = std::max(hv, v.uv.y);
        }
        EXPECT_FLOAT_EQ(lx, c.lowX);
        EXPECT_FLOAT_EQ(hx, c.highX);
        EXPECT_FLOAT_EQ(ly, c.lowY);
        EXPECT_FLOAT_EQ(hy, c.highY);
        EXPECT_FLOAT_EQ(lu, c.lowU);
        EXPECT_FLOAT_EQ(hu, c.highU);
        EXPECT_FLOAT_EQ(lv, c.lowV);
        EXPECT_FLOAT_EQ(hv, c.highV);
        // Removing the object here leaves just the next round's sprite to be drawn.
        engine::DestroyImmediate(s->gameObject());
    }
}

TEST_F(SpriteTest, FillOneIsWholeZeroIsAStripAndOtherMeshesStayWhole) {
    auto* s = Make<FilledSprite>("house");
    s->SetFillValue(0.0f);
    const engine::Bounds empty = s->GetBounds();
    EXPECT_FLOAT_EQ(empty.extents.x, 0.0f);
    // An empty fill shrinks towards the edge it grows from: the left edge of a 64-unit sprite
    // centred on its object is at -32.
    EXPECT_FLOAT_EQ(empty.center.x, -32.0f);
    s->SetFillValue(1.0f);
    ExpectNear(s->GetBounds().extents, {32.0f, 16.0f, 0.0f});

    toolkit::SpriteMesh nine;
    nine.positions.resize(16);
    nine.uvs.resize(16);
    // Sixteen points are a sliced grid and not a plain four-corner picture, so the fill leaves
    // them alone. The resize above set every position to zero, which is what unchanged means in
    // the check below.
    FilledSprite::ApplyFill(nine, FilledSprite::FillDirection::Horizontal, false, 0.0f);
    for (const Vector3& p : nine.positions) EXPECT_EQ(p, Vector3{});
}

}  // namespace
