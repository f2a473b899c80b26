#include "engine/Draw.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/detail/World.h"

namespace engine {

void DrawList::Add(DrawItem item) {
    item.sequence = items.size();
    items.push_back(std::move(item));
}

namespace detail {

namespace {
void PlaceOnScreen(const Camera& camera, DrawItem& item) {
    const float pixelsPerUnit =
        camera.orthographicSize() > 0.0f
            ? static_cast<float>(camera.pixelHeight()) / (2.0f * camera.orthographicSize())
            : 0.0f;
    const Vector3 centre = camera.WorldToScreenPoint(item.position);
    const float w = std::fabs(item.size.x) * pixelsPerUnit;
    const float h = std::fabs(item.size.y) * pixelsPerUnit;
    item.screenRect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    item.screenFontSize = item.fontSize * pixelsPerUnit;
    if (item.kind == DrawKind::Line) {
        item.screenLineStart = centre.xy();
        item.screenLineEnd = camera.WorldToScreenPoint(item.lineEnd).xy();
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
        cp.firstItem = static_cast<int>(drawList.items.size());
        const int mask = cam.cullingMask();
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            Renderer* r = renderers[i].get();
            if (!r->live_) continue;
            const GameObject* go = r->gameObject();
            if (!go || (static_cast<unsigned>(mask) & (1u << go->layer())) == 0) continue;
            r->CollectDraw(drawList);
        }
        auto first = drawList.items.begin() + cp.firstItem;
        for (auto it = first; it != drawList.items.end(); ++it) {
            it->camera = static_cast<int>(pass);
            PlaceOnScreen(cam, *it);
        }
        std::sort(first, drawList.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.position.z != b.position.z) return a.position.z > b.position.z;
            return a.sequence < b.sequence;
        });
        cp.itemCount = static_cast<int>(drawList.items.size()) - cp.firstItem;
        drawList.cameras.push_back(cp);
    }
    backend.Present(drawList);
}

}  // namespace detail
}  // namespace engine
