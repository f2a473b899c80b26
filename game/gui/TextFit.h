// Keeping a text inside its frame: a text wider than its room first breaks into lines, then
// shrinks until its lines fit the room's height too.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "toolkit/TextMesh.h"

namespace game {

// Lays the text out to fit maxWidth by maxHeight (0: no limit) at the largest scale from 1 down
// to minScale; below that it is cut short with "...". Whether it fits.
bool FitText(toolkit::TextMesh& text, float maxWidth, float maxHeight = 0.0f,
             float minScale = 0.5f);

// Refits its label whenever the label's text changes, so a text set by any code stays inside.
class TextFitter : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> label;
    float maxWidth = 0.0f;
    float maxHeight = 0.0f;
    float minScale = 0.5f;

protected:
    void LateUpdate() override;

private:
    std::string fittedText_;
    bool fitted_ = false;
};

}  // namespace game
