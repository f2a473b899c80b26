// Checks of the interface's layout shared by the play-through and window tests.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace testsupport {

// The texts shown under the object that reach past its background (its own sliced sprite, or
// that of its child "Background" or "Content"), as their names and texts.
inline std::string TextsOutside(engine::GameObject& frame) {
    const toolkit::SlicedSprite* panel = frame.GetComponent<toolkit::SlicedSprite>();
    for (const char* child : {"Background", "Content"}) {
        if (panel) break;
        if (engine::Transform* t = frame.transform()->Find(child)) {
            panel = t->gameObject()->GetComponent<toolkit::SlicedSprite>();
        }
    }
    if (!panel) return "no background";
    const engine::Vector3 centre = panel->transform()->position();
    const engine::Vector3 scale = panel->transform()->lossyScale();
    const engine::Vector2 half{panel->dimensions().x * 0.5f * scale.x,
                               panel->dimensions().y * 0.5f * scale.y};
    std::string out;
    for (toolkit::TextMesh* text : frame.GetComponentsInChildren<toolkit::TextMesh>()) {
        if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
        const engine::Bounds b = text->GetBounds();
        const engine::Vector3 s = text->transform()->lossyScale();
        const engine::Vector3 at = text->transform()->position() +
                                   engine::Vector3{b.center.x * s.x, b.center.y * s.y, 0.0f};
        const float ex = b.extents.x * s.x, ey = b.extents.y * s.y;
        const bool inside =
            at.x - ex >= centre.x - half.x - 0.5f && at.x + ex <= centre.x + half.x + 0.5f &&
            at.y - ey >= centre.y - half.y - 0.5f && at.y + ey <= centre.y + half.y + 0.5f;
        if (!inside) out += " " + text->gameObject()->name() + " \"" + text->text() + "\"";
    }
    return out;
}

}  // namespace testsupport
