// One alpha for every sprite and text under an object (a whole window fades with its clip).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

class OpacityAdapter : public engine::Behaviour {
public:
    // Collected at creation: on the object and below it, inactive ones included.
    std::vector<engine::Ref<toolkit::Sprite>> sprites;
    std::vector<engine::Ref<toolkit::TextMesh>> texts;
    // Only the alpha is used; each sprite and text keeps its own red, green and blue.
    engine::Color opacity{1.0f, 1.0f, 1.0f, 1.0f};

    // Gives every collected sprite and text the opacity's alpha now (the adapter does so itself
    // when enabled and every frame).
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }
    // After the routines, so an alpha a clip sets this frame is drawn this frame.
    void LateUpdate() override { Apply(); }
};

}  // namespace game
