// A text that fits itself to a width: it first shrinks, down to a smallest scale, then cuts
// characters and shows "..." where they were.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

class TrancateLabel : public engine::Behaviour {
public:
    enum class TrancateStyle {
        kNone = 0,
        kTrancateLeft = 1,
        kTrancateCenter = 2,
        kTrancateRight = 3
    };

    engine::Ref<toolkit::TextMesh> label;
    float maxSizeX = 1.0f;
    float maxTextScale = 1.0f;
    float minTextScale = 1.0f;
    TrancateStyle trancateStyle = TrancateStyle::kNone;
    // The panel the label sits in: when set, its width less sizeOffsetFromLayoutWidth is the
    // width to fit.
    engine::Ref<toolkit::Sprite> parentLayout;
    float sizeOffsetFromLayoutWidth = 0.1f;

    const std::string& text() const { return _text; }
    // Stores the text and fits it.
    void SetText(std::string value);
    const engine::Bounds& Bounds() const { return bounds; }
    engine::Vector3 scale() const;
    engine::Color color() const;
    void SetColor(engine::Color value);

    // One cut of the style, by characters (a multi-byte character is never split).
    static std::string Cut(const std::string& text, TrancateStyle style);

protected:
    void OnEnable() override;

private:
    void Fit();
    float Measure();

    engine::Bounds bounds;
    std::string _text;
};

}  // namespace game
