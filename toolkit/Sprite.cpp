/*
 * Finds the picture a sprite shows and turns it into draw items. Lookups by name go through
 * Resolve, which picks the collection and the id; changes of shape end in GeometryChanged, which
 * refits the box collider in Box mode. At draw time CollectDraw goes one of three ways: a
 * placeholder when there is no definition, a mesh when BuildMesh returns true, else a plain quad.
 * Sliced and filled sprites plug in through BuildMesh, which GetBounds calls too, so the collider
 * and the picture share one geometry.
 */
#include "toolkit/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "toolkit/Placement.h"

namespace toolkit {

using engine::Vector2;
using engine::Vector3;

// ---- Sprite ----

void Sprite::SetCollection(std::shared_ptr<const SpriteCollection> collection) {
    own_ = std::move(collection);
    Resolve();
}

void Sprite::SetCollection(std::string_view collectionName) {
    SetCollection(SpriteCollection::Load(collectionName));
}

void Sprite::SetSprite(std::string_view name) {
    spriteName_ = std::string(name);
    Resolve();
}

void Sprite::SetSprite(int id) {
    const SpriteDefinition* d = collection_ ? collection_->GetSprite(id) : nullptr;
    // An id without a definition leaves a name such as "#7", which the placeholder then carries as
    // its label.
    spriteName_ = d ? d->name : "#" + std::to_string(id);
    spriteId_ = d ? id : -1;
    GeometryChanged();
}

void Sprite::SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view name) {
    own_ = std::move(collection);
    SetSprite(name);
}

void Sprite::SetSprite(std::shared_ptr<const SpriteCollection> collection, int id) {
    // Both handles are set because the lookup by id reads collection_ directly and does not pass
    // through Resolve.
    own_ = collection_ = std::move(collection);
    SetSprite(id);
}

void Sprite::Resolve() {
    collection_ = own_;
    spriteId_ = -1;
    if (own_) {
        // A sprite with its own collection does not fall back to the defaults, even when the name
        // is missing there.
        if (!spriteName_.empty()) spriteId_ = own_->GetSpriteIdByName(spriteName_);
    } else if (!spriteName_.empty()) {
        // The first default collection that has the name wins, so their order matters. Without a
        // match collection_ stays null.
        for (const auto& c : SpriteCollection::DefaultCollections()) {
            const int id = c ? c->GetSpriteIdByName(spriteName_) : -1;
            if (id >= 0) {
                collection_ = c;
                spriteId_ = id;
                break;
            }
        }
    }
    GeometryChanged();
}

const SpriteDefinition* Sprite::CurrentSprite() const {
    return collection_ ? collection_->GetSprite(spriteId_) : nullptr;
}

void Sprite::SetScale(Vector3 scale) {
    scale_ = scale;
    GeometryChanged();
}

void Sprite::SetFlipX(bool flip) {
    if (FlipX() != flip) SetScale({-scale_.x, scale_.y, scale_.z});
}

void Sprite::SetFlipY(bool flip) {
    if (FlipY() != flip) SetScale({scale_.x, -scale_.y, scale_.z});
}

Vector2 Sprite::DrawnSize() const {
    const SpriteDefinition* d = CurrentSprite();
    if (d) return d->size;
    return collection_ ? collection_->placeholderSize() : Vector2{96.0f, 96.0f};
}

engine::Bounds Sprite::GetBounds() const {
    SpriteMesh mesh;
    // Only sprites that build a mesh are measured corner by corner; a plain one is worked out from
    // its pivot below.
    if (CurrentSprite() && BuildMesh(mesh) && !mesh.positions.empty()) {
        Vector3 lo = mesh.positions.front(), hi = lo;
        for (const Vector3& p : mesh.positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        return engine::Bounds::FromMinMax(lo, hi);
    }
    const SpriteDefinition* d = CurrentSprite();
    const Vector2 size = DrawnSize();
    const Vector2 pivot = d ? d->pivot : Vector2{0.5f, 0.5f};
    // The centre follows the sign of the scale and the extents do not. With pivot (0, 0), size 100
    // x 40 and scale (-1, 1), the centre is (-50, 20) and the extents are (50, 20).
    const Vector3 centre{(0.5f - pivot.x) * size.x * scale_.x, (0.5f - pivot.y) * size.y * scale_.y,
                         0.0f};
    const Vector3 extents{std::fabs(size.x * scale_.x) * 0.5f, std::fabs(size.y * scale_.y) * 0.5f,
                          0.0f};
    return {centre, extents};
}

void Sprite::SetColliderMode(ColliderMode mode) {
    colliderMode_ = mode;
    RebuildCollider();
}

void Sprite::RebuildCollider() {
    engine::GameObject* go = gameObject();
    if (!go || colliderMode_ != ColliderMode::Box) return;
    auto* box = go->GetComponent<engine::BoxCollider2D>();
    if (!box) box = go->AddComponent<engine::BoxCollider2D>();
    if (!box) return;
    const engine::Bounds b = GetBounds();
    box->SetSize({b.extents.x * 2.0f, b.extents.y * 2.0f});
    box->SetOffset(b.center.xy());
}

void Sprite::Awake() {
    // A Box mode set while the sprite had no object did nothing, so the collider is made here.
    RebuildCollider();
}

void Sprite::GeometryChanged() {
    RebuildCollider();
}

void Sprite::PlainQuad(SpriteMesh& mesh) const {
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
    const SpriteDefinition* d = CurrentSprite();
    if (!d) return;
    // The pivot lands on the origin: size 100 x 40 with pivot (0.5, 0) spans x -50..50 and y
    // 0..40. A negative scale puts x1 left of x0 while the texture points stay with their corners,
    // and that mirrors the picture.
    const float x0 = -d->pivot.x * d->size.x * scale_.x;
    const float y0 = -d->pivot.y * d->size.y * scale_.y;
    const float x1 = x0 + d->size.x * scale_.x;
    const float y1 = y0 + d->size.y * scale_.y;
    mesh.positions = {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}};
    const engine::Rect uv = d->uv;
    // Texture rows grow downwards: the picture's bottom is the rectangle's larger v.
    mesh.uvs = {{uv.x, uv.y + uv.height},
                {uv.x + uv.width, uv.y + uv.height},
                {uv.x, uv.y},
                {uv.x + uv.width, uv.y}};
    mesh.indices = {0, 1, 2, 2, 1, 3};
}

void Sprite::DrawPlaceholder(engine::DrawList& list, const engine::Matrix4x4& world) const {
    // The box is centred on the object's origin, matching the middle pivot GetBounds assumes when
    // there is no definition.
    const detail::Placement p = detail::Place(detail::WithScale(world, scale_), {}, DrawnSize());
    engine::DrawItem item;
    item.kind = engine::DrawKind::Sprite;
    item.spriteId = -1;
    item.sprite = spriteName_;
    item.texture = collection_ ? collection_->name() : std::string();
    item.position = p.centre;
    item.size = p.size;
    item.rotation = p.rotation;
    item.flipX = p.flipX;
    item.color = color_;
    list.Add(std::move(item));
}

void Sprite::CollectDraw(engine::DrawList& list) {
    const engine::Transform* t = transform();
    // A sprite with neither a collection nor a name has been asked for nothing, so it does not
    // even get a placeholder.
    if (!t || (!collection_ && spriteName_.empty())) return;
    const engine::Matrix4x4 world = t->localToWorldMatrix();
    const SpriteDefinition* d = CurrentSprite();
    if (!d) {
        DrawPlaceholder(list, world);
        return;
    }
    engine::DrawItem item;
    item.texture = collection_->TexturePath(d->texture);
    item.sprite = d->name;
    item.spriteId = spriteId_;
    item.color = color_;

    SpriteMesh mesh;
    if (BuildMesh(mesh)) {
        item.kind = engine::DrawKind::Mesh;
        // Mesh corners already include the sprite's own scale, so the plain world matrix is used
        // here; WithScale would apply it twice. The rotation stays unset because the vertices are
        // stored in world space.
        const engine::Bounds b = GetBounds();
        const detail::Placement p =
            detail::Place(world, b.center, {b.extents.x * 2.0f, b.extents.y * 2.0f});
        item.position = p.centre;
        item.size = p.size;
        const std::size_t n = std::min(mesh.positions.size(), mesh.uvs.size());
        item.vertices.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            item.vertices.push_back({world.MultiplyPoint(mesh.positions[i]).xy(), mesh.uvs[i]});
        }
        for (const int index : mesh.indices) {
            // Only indices that have both a position and a texture point are kept.
            if (index >= 0 && static_cast<std::size_t>(index) < n) item.indices.push_back(index);
        }
        // Integer division cuts the list to whole triangles: 8 indices become 6.
        item.indices.resize(item.indices.size() / 3 * 3);
        list.Add(std::move(item));
        return;
    }
    // Unscaled, unlike the centre in GetBounds, because the matrix from WithScale brings the scale
    // in.
    const Vector3 localCentre{(0.5f - d->pivot.x) * d->size.x, (0.5f - d->pivot.y) * d->size.y,
                              0.0f};
    const detail::Placement p =
        detail::Place(detail::WithScale(world, scale_), localCentre, d->size);
    item.kind = engine::DrawKind::Sprite;
    item.uv = d->uv;
    item.position = p.centre;
    item.size = p.size;
    item.rotation = p.rotation;
    item.flipX = p.flipX;
    list.Add(std::move(item));
}

// ---- SlicedSprite ----

void SlicedSprite::SetDimensions(Vector2 dimensions) {
    // A negative size would turn the grid inside out, so it becomes 0.
    dimensions_ = {std::max(0.0f, dimensions.x), std::max(0.0f, dimensions.y)};
    GeometryChanged();
}

void SlicedSprite::SetAnchor(Anchor anchor) {
    anchor_ = anchor;
    GeometryChanged();
}

void SlicedSprite::SetBorderOnly(bool borderOnly) {
    // The mesh keeps all sixteen corners either way, so the bounds stay the same and the collider
    // needs no refit.
    borderOnly_ = borderOnly;
}

Vector2 SlicedSprite::DrawnSize() const {
    // Without a definition there are no borders to slice, and the placeholder keeps its own size.
    return CurrentSprite() ? dimensions_ : Sprite::DrawnSize();
}

bool SlicedSprite::BuildMesh(SpriteMesh& mesh) const {
    const SpriteDefinition* d = CurrentSprite();
    if (!d) return false;
    const Vector3 s = scale();
    const Vector2 a = AnchorFraction(anchor_);
    // Borders wider than the panel shrink in proportion, so the two sides still meet.
    float left = d->borderLeft, right = d->borderRight;
    float top = d->borderTop, bottom = d->borderBottom;
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle column
    // has no width. Unshrunk, the inner grid lines would cross.
    if (left + right > dimensions_.x && left + right > 0.0f) {
        const float k = dimensions_.x / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > dimensions_.y && top + bottom > 0.0f) {
        const float k = dimensions_.y / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // The anchor, not the definition's pivot, places the panel: a fraction of 0.5 and a width of
    // 200 start it at -100.
    const float x0 = -a.x * dimensions_.x;
    const float y0 = -a.y * dimensions_.y;
    const float xs[4] = {x0, x0 + left, x0 + dimensions_.x - right, x0 + dimensions_.x};
    const float ys[4] = {y0, y0 + bottom, y0 + dimensions_.y - top, y0 + dimensions_.y};
    const engine::Rect uv = d->uv;
    // Texture cuts use the full borders even when the drawn ones have shrunk, so a squeezed corner
    // still shows its whole picture. A border of 10 on a picture 50 wide cuts at a fifth of
    // uv.width.
    const float us[4] = {uv.x, uv.x + uv.width * d->borderLeft / d->size.x,
                         uv.x + uv.width * (1.0f - d->borderRight / d->size.x), uv.x + uv.width};
    // v grows downwards: the bottom row of corners samples the largest v.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1.0f - d->borderBottom / d->size.y),
                         uv.y + uv.height * d->borderTop / d->size.y, uv.y};
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
    // Corners are stored row by row from the bottom, so corner (row, col) has index row * 4 + col;
    // the triangles below rely on that.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            mesh.positions.push_back({xs[col] * s.x, ys[row] * s.y, 0.0f});
            mesh.uvs.push_back({us[col], vs[row]});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (borderOnly_ && row == 1 && col == 1) continue;
            // The lower left corner of the piece; i + 4 is the corner above it. Row 1, column 2
            // gives 6, and the piece spans corners 6, 7, 10 and 11.
            const int i = row * 4 + col;
            mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 4, i + 4, i + 1, i + 5});
        }
    }
    return true;
}

// ---- FilledSprite ----

void FilledSprite::SetFillValue(float value) {
    fillValue_ = value;
    // The bounds follow the cut mesh, so in Box mode the collider shrinks along with the visible
    // part.
    GeometryChanged();
}

void FilledSprite::SetFillDirection(FillDirection direction) {
    fillDirection_ = direction;
    GeometryChanged();
}

void FilledSprite::SetFillInverted(bool inverted) {
    inverted_ = inverted;
    GeometryChanged();
}

void FilledSprite::ApplyFill(SpriteMesh& mesh, FillDirection direction, bool inverted,
                             float value) {
    // The corner numbers below hold only for the layout PlainQuad makes.
    if (mesh.positions.size() != 4 || mesh.uvs.size() != 4) return;
    // (a, b, c, d): b moves toward a and d toward c.
    int a = 0, b = 1, c = 2, d = 3;
    // The default pairs move the right corners toward the left ones. Inverted, the left ones move
    // right; Vertical lowers the top corners, or raises the bottom ones when inverted.
    if (direction == FillDirection::Horizontal) {
        if (inverted) a = 1, b = 0, c = 3, d = 2;
    } else {
        if (inverted) {
            a = 2, b = 0, c = 3, d = 1;
        } else {
            a = 0, b = 2, c = 1, d = 3;
        }
    }
    // The share to cut away. With value 0.25 and x from -50 to 50, k is 0.75 and the right edge
    // moves to -25. The texture points move by the same share, which is why the picture is cut and
    // not squeezed.
    const float k = 1.0f - value;
    auto& p = mesh.positions;
    auto& t = mesh.uvs;
    p[b] = p[b] - (p[b] - p[a]) * k;
    p[d] = p[d] - (p[d] - p[c]) * k;
    t[b] = t[b] - (t[b] - t[a]) * k;
    t[d] = t[d] - (t[d] - t[c]) * k;
}

bool FilledSprite::BuildMesh(SpriteMesh& mesh) const {
    // Returning false leads to the placeholder. Past this check PlainQuad always yields the four
    // corners ApplyFill expects.
    if (!CurrentSprite()) return false;
    PlainQuad(mesh);
    ApplyFill(mesh, fillDirection_, inverted_, fillValue_);
    return true;
}

}  // namespace toolkit
