/*
 * Measures text, manages render textures and builds the draw list for a frame. World::CollectDraw
 * takes the cameras in depth order, lets the live renderers on visible layers add their items,
 * converts those to pixels with PlaceOnScreen, sorts them and presents the whole list. Each camera
 * gets its own contiguous run of items, so a renderer seen by two cameras is collected twice.
 */
#include "engine/Draw.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

// The widest line sets the width. "ab\ncde" at size 10 and advance 0.5 has two lines and at most 3
// characters: 15 wide, 20 high. Empty text still has one line's height.
TextMetrics FixedAdvanceMetrics(float size, std::string_view text, float advance) {
    int lines = 1;
    int widest = 0;
    int current = 0;
    for (const char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Count code points, not bytes: continuation bytes of UTF-8 add nothing.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++current;
        widest = std::max(widest, current);
    }
    TextMetrics m;
    m.lineHeight = size;
    m.width = static_cast<float>(widest) * size * advance;
    m.height = static_cast<float>(lines) * size;
    return m;
}

TextMetrics Graphics::MeasureText(std::string_view font, float size, std::string_view text) {
    if (detail::World* w = detail::TryWorld()) return w->backend.MeasureText(font, size, text);
    // Without a backend to ask, each character is taken as half the font size wide.
    return FixedAdvanceMetrics(size, text, 0.5f);
}

int Graphics::CreateRenderTexture(int width, int height) {
    detail::World* w = detail::RequireWorld("Graphics::CreateRenderTexture");
    if (!w) return -1;
    if (width <= 0 || height <= 0) {
        Log::Error("Graphics::CreateRenderTexture: size " + std::to_string(width) + " x " +
                   std::to_string(height) + " is not positive");
        // Failure gives a negative id. Camera treats such an id as "draw to the screen", so
        // callers should check before using it as a target.
        return -1;
    }
    const int id = w->backend.CreateRenderTexture(width, height);
    if (id < 0) Log::Error("Graphics::CreateRenderTexture: the backend has no render textures");
    return id;
}

void Graphics::ReleaseRenderTexture(int id) {
    // Lets the id of a failed creation be released without effect.
    if (id < 0) return;
    if (detail::World* w = detail::TryWorld()) w->backend.ReleaseRenderTexture(id);
}

// Each matrix row produces one output channel, clamped to 0..1; alpha passes through unchanged.
Color ColorMatrix::Apply(Color c) const {
    const auto row = [&](int k) {
        return std::clamp(m[k][0] * c.r + m[k][1] * c.g + m[k][2] * c.b, 0.0f, 1.0f);
    };
    return {row(0), row(1), row(2), c.a};
}

void DrawList::Add(DrawItem item) {
    // The index at the time of adding records the original order, which the sort in CollectDraw
    // uses to break ties.
    item.sequence = items.size();
    items.push_back(std::move(item));
}

namespace detail {

namespace {
void PlaceOnScreen(const Camera& camera, DrawItem& item) {
    // A target 1000 pixels high with size 5 shows 10 units, so 100 pixels per unit; an item 2
    // units wide becomes 200 pixels. A size of zero or less gives 0, which collapses rectangles
    // and fonts.
    const float pixelsPerUnit =
        camera.orthographicSize() > 0.0f
            ? static_cast<float>(camera.pixelHeight()) / (2.0f * camera.orthographicSize())
            : 0.0f;
    const Vector3 centre = camera.WorldToScreenPoint(item.position);
    // Mirrored items have negative sizes; the rectangle must stay positive.
    const float w = std::fabs(item.size.x) * pixelsPerUnit;
    const float h = std::fabs(item.size.y) * pixelsPerUnit;
    item.screenRect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    item.screenFontSize = item.fontSize * pixelsPerUnit;
    if (item.kind == DrawKind::Line) {
        item.screenLineStart = centre.xy();
        item.screenLineEnd = camera.WorldToScreenPoint(item.lineEnd).xy();
    } else if (item.kind == DrawKind::Mesh) {
        item.screenVertices.resize(item.vertices.size());
        for (std::size_t i = 0; i < item.vertices.size(); ++i) {
            const Vector2 p = item.vertices[i].position;
            // Vertices are already in world x and y; they share the item's z.
            item.screenVertices[i] = camera.WorldToScreenPoint({p.x, p.y, item.position.z}).xy();
        }
    }
}
}  // namespace

void World::CollectDraw() {
    drawList.Clear();
    const auto cams = Camera::allCameras();
    for (std::size_t pass = 0; pass < cams.size(); ++pass) {
        const Camera& cam = *cams[pass];
        CameraPass cp;
        cp.cameraId = cam.GetInstanceID();
        cp.depth = cam.depth();
        cp.clearFlags = cam.clearFlags();
        cp.clearColor = cam.backgroundColor();
        cp.targetTexture = cam.targetTexture();
        cp.pixelWidth = cam.pixelWidth();
        cp.pixelHeight = cam.pixelHeight();
        cp.colorFilter = cam.colorFilter();
        // Kept as an index because the vector may reallocate while renderers add items.
        cp.firstItem = static_cast<int>(drawList.items.size());
        const int mask = cam.cullingMask();
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            Renderer* r = renderers[i].get();
            if (!r->live_) continue;
            const GameObject* go = r->gameObject();
            // Bit n of the mask stands for layer n: layer 3 tests 1 << 3 = 8, and a mask of -1
            // passes them all. The layer must lie in 0..31 for the shift to be defined.
            if (!go || (static_cast<unsigned>(mask) & (1u << go->layer())) == 0) continue;
            r->CollectDraw(drawList);
        }
        // Taken only after collecting is done, since growth would invalidate it.
        auto first = drawList.items.begin() + cp.firstItem;
        for (auto it = first; it != drawList.items.end(); ++it) {
            it->camera = static_cast<int>(pass);
            PlaceOnScreen(cam, *it);
        }
        // Larger z, which is farther away, comes first. Sequence numbers are unique, so ties keep
        // the order of adding even though std::sort is not stable. Only this camera's run is
        // sorted.
        std::sort(first, drawList.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.position.z != b.position.z) return a.position.z > b.position.z;
            return a.sequence < b.sequence;
        });
        cp.itemCount = static_cast<int>(drawList.items.size()) - cp.firstItem;
        drawList.cameras.push_back(cp);
    }
    // Runs even with no cameras, so the backend then receives an empty list.
    backend.Present(drawList);
}

}  // namespace detail
}  // namespace engine
