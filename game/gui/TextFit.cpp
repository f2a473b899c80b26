#include "game/gui/TextFit.h"

#include "toolkit/Utf8.h"

namespace game {

namespace {

bool Fits(toolkit::TextMesh& text, float maxWidth, float maxHeight) {
    const engine::Vector3 size = text.GetBounds().size();
    return size.x <= maxWidth + 0.01f && (maxHeight <= 0.0f || size.y <= maxHeight + 0.01f);
}

}  // namespace

bool FitText(toolkit::TextMesh& text, float maxWidth, float maxHeight, float minScale) {
    if (maxWidth <= 0.0f) return true;
    if (minScale <= 0.0f || minScale > 1.0f) minScale = 0.5f;
    for (float s = 1.0f; s >= minScale - 0.001f; s -= 0.05f) {
        text.SetScale({s, s, 1.0f});
        // Wrapping is measured before the scale: the room grows as the text shrinks.
        text.SetWordWrapWidth(maxWidth / s);
        if (Fits(text, maxWidth, maxHeight)) return true;
    }
    // Still too tall at the smallest scale: shorten it, a character at a time.
    std::string shown = text.text();
    while (!shown.empty() && !Fits(text, maxWidth, maxHeight)) {
        std::size_t cut = shown.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown.erase(cut);
        text.SetText(shown + "...");
    }
    return Fits(text, maxWidth, maxHeight);
}

void TextFitter::LateUpdate() {
    toolkit::TextMesh* text = label.Get();
    if (!text) return;
    if (fitted_ && text->text() == fittedText_) return;
    FitText(*text, maxWidth, maxHeight, minScale);
    fittedText_ = text->text();
    fitted_ = true;
}

}  // namespace game
