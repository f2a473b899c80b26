// Sprites: a picture of a sprite collection drawn at its object, tinted, scaled and mirrored;
// sliced sprites that stretch their middle and keep their borders; filled sprites that show a
// fraction of themselves along one axis.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Draw.h"
#include "engine/Math.h"
#include "toolkit/Anchor.h"
#include "toolkit/SpriteCollection.h"

namespace toolkit {

// Geometry in the sprite's object space (the sprite's own scale applied): triangles over
// corners, each with its texture point (0..1 from the page's top left).
struct SpriteMesh {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;
};

class Sprite : public engine::Renderer {
public:
    // No collider; or a box collider on the object kept the size of the sprite's bounds.
    enum class ColliderMode { None, Box };

    // The collection the sprite shows from: its own, else the default collection that has its
    // name (see SpriteCollection::SetDefaultCollections); null when neither.
    const std::shared_ptr<const SpriteCollection>& collection() const { return collection_; }
    // Keeps the current sprite name, looked up again in the new collection.
    void SetCollection(std::shared_ptr<const SpriteCollection> collection);
    void SetCollection(std::string_view collectionName);

    // Shows the sprite of that name; a name the collection lacks gives id -1, drawn as a
    // labelled placeholder box.
    void SetSprite(std::string_view name);
    // Shows the sprite of that id; an id outside the collection gives -1.
    void SetSprite(int id);
    void SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view name);
    void SetSprite(std::shared_ptr<const SpriteCollection> collection, int id);

    int spriteId() const { return spriteId_; }
    // The name last asked for, also when the collection lacks it.
    const std::string& spriteName() const { return spriteName_; }
    // Null while the id is -1.
    const SpriteDefinition* CurrentSprite() const;

    engine::Color color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    // The sprite's own scale, on top of its object's; a negative x or y mirrors.
    engine::Vector3 scale() const { return scale_; }
    void SetScale(engine::Vector3 scale);
    bool FlipX() const { return scale_.x < 0.0f; }
    void SetFlipX(bool flip);
    bool FlipY() const { return scale_.y < 0.0f; }
    void SetFlipY(bool flip);

    // The drawn area in the object's space, the sprite's own scale applied.
    engine::Bounds GetBounds() const;
    // The size drawn, in the object's space: the sprite's size (or the placeholder's).
    virtual engine::Vector2 DrawnSize() const;

    ColliderMode colliderMode() const { return colliderMode_; }
    void SetColliderMode(ColliderMode mode);
    // Sizes the box collider to the bounds again (Box mode adds one when the object has none).
    void RebuildCollider();

    void CollectDraw(engine::DrawList& list) override;

protected:
    void Awake() override;

    // The geometry to draw as a mesh; false draws the plain picture, the fast way. Overrides
    // start from PlainQuad.
    virtual bool BuildMesh(SpriteMesh& mesh) const { return false; }
    // The plain picture as four corners: lower left 0, lower right 1, upper left 2, upper
    // right 3, and its two triangles. Empty while the id is -1.
    void PlainQuad(SpriteMesh& mesh) const;
    // Call after anything that changes the geometry.
    void GeometryChanged();

private:
    void Resolve();
    void DrawPlaceholder(engine::DrawList& list, const engine::Matrix4x4& world) const;

    std::shared_ptr<const SpriteCollection> own_;         // set by SetCollection
    std::shared_ptr<const SpriteCollection> collection_;  // in use
    std::string spriteName_;
    int spriteId_ = -1;
    engine::Color color_;
    engine::Vector3 scale_{1.0f, 1.0f, 1.0f};
    ColliderMode colliderMode_ = ColliderMode::None;
};

// Nine pieces: the corners keep their size, the edges stretch along one axis and the middle
// along both, so a panel of any size keeps its frame. The borders come from the definition.
class SlicedSprite : public Sprite {
public:
    // The size drawn, in the object's space before the sprite's scale.
    engine::Vector2 dimensions() const { return dimensions_; }
    void SetDimensions(engine::Vector2 dimensions);
    // Which point of the rectangle sits at the object's origin.
    Anchor anchor() const { return anchor_; }
    void SetAnchor(Anchor anchor);
    // Only the frame, without the middle piece.
    bool borderOnly() const { return borderOnly_; }
    void SetBorderOnly(bool borderOnly);

    engine::Vector2 DrawnSize() const override;

protected:
    bool BuildMesh(SpriteMesh& mesh) const override;

private:
    engine::Vector2 dimensions_{100.0f, 100.0f};
    Anchor anchor_ = Anchor::MiddleCenter;
    bool borderOnly_ = false;
};

// The plain picture with two of its corners moved toward the other two: fillValue 1 shows it
// whole, 0.5 half of it, 0 a strip of no width. The picture is cut, not squeezed.
class FilledSprite : public Sprite {
public:
    enum class FillDirection { Horizontal = 0, Vertical = 1 };

    float fillValue() const { return fillValue_; }
    // Not clamped: values beyond 0..1 move the corners past the picture's edge.
    void SetFillValue(float value);
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction);
    // Horizontal fills from the left edge, Vertical from the bottom; inverted from the other.
    bool isFillInverted() const { return inverted_; }
    void SetFillInverted(bool inverted);

    // The fill applied to a plain quad's corners (lower left 0, lower right 1, upper left 2,
    // upper right 3) and texture points; meshes of another size are left whole.
    static void ApplyFill(SpriteMesh& mesh, FillDirection direction, bool inverted, float value);

protected:
    bool BuildMesh(SpriteMesh& mesh) const override;

private:
    float fillValue_ = 1.0f;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    bool inverted_ = false;
};

}  // namespace toolkit
