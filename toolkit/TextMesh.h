// Text meshes: a text drawn at its object, anchored, wrapped, scaled and coloured, with inline
// colour codes inside the text:
//   "^c" + four hexadecimal digits   red, green, blue and alpha, one digit each ("^cF00F" red)
//   "^" + one decimal digit          the colour of that slot of the palette
// A code colours what follows it, to the next code; line breaks keep the colour. The colour drawn
// is the code's colour times the mesh's own colour, so fading the mesh fades every part. A caret
// that starts no valid code is shown as it is.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Draw.h"
#include "engine/Math.h"
#include "toolkit/Anchor.h"

namespace toolkit {

// A piece of text in one colour, as the codes cut it.
struct StyledRun {
    std::string text;
    engine::Color color;
    bool lineBreak = false;  // a line break comes before this run
};

// The text cut into runs by its colour codes, each run's colour the code's (white before the
// first code). With styling off the whole text is one plain run per line.
std::vector<StyledRun> ParseInlineStyling(std::string_view text,
                                          const std::array<engine::Color, 10>& palette,
                                          bool styling = true);

// The text without its colour codes.
std::string StripInlineStyling(std::string_view text);

class TextMesh : public engine::Renderer {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    // One laid-out run: its text and colour, and its box in the object's space before the
    // mesh's scale.
    struct Run {
        std::string text;
        engine::Color color;
        engine::Vector2 centre;
        engine::Vector2 size;
    };

    const std::string& text() const { return text_; }
    // The new text is laid out at the next Commit, query or draw.
    void SetText(std::string text);
    // Lays the text out now.
    void Commit();

    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    // Height of a line in world units, before the scale.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    engine::Vector3 scale() const { return scale_; }
    void SetScale(engine::Vector3 scale);
    engine::Color color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    Anchor anchor() const { return anchor_; }
    void SetAnchor(Anchor anchor);
    // Extra world units between lines, before the scale.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // Lines longer than this (world units, before the scale) break at spaces; 0 never breaks.
    float wordWrapWidth() const { return wordWrapWidth_; }
    void SetWordWrapWidth(float width);
    // Characters beyond this many are not shown; 0 shows all.
    int maxChars() const { return maxChars_; }
    void SetMaxChars(int count);
    bool inlineStyling() const { return inlineStyling_; }
    void SetInlineStyling(bool styling);
    // Colours of the codes "^0" .. "^9"; all white at first, so they show the mesh's colour.
    engine::Color paletteColor(int index) const;
    void SetPaletteColor(int index, engine::Color color);

    // The laid-out text in the object's space.
    engine::Bounds GetBounds();
    // The bounds another text would have with the present settings, without showing it.
    engine::Bounds GetEstimatedBounds(std::string_view text) const;
    const std::vector<Run>& Runs();

    void CollectDraw(engine::DrawList& list) override;

private:
    struct Layout {
        std::vector<Run> runs;
        engine::Bounds bounds;
    };
    Layout LayOut(std::string_view text) const;
    void Touch() { dirty_ = true; }

    std::string text_;
    std::string font_ = kDefaultFont;
    float fontSize_ = 32.0f;
    engine::Vector3 scale_{1.0f, 1.0f, 1.0f};
    engine::Color color_;
    Anchor anchor_ = Anchor::MiddleCenter;
    float lineSpacing_ = 0.0f;
    float wordWrapWidth_ = 0.0f;
    int maxChars_ = 0;
    bool inlineStyling_ = true;
    std::array<engine::Color, 10> palette_{};
    Layout layout_;
    bool dirty_ = true;
};

}  // namespace toolkit
