/*
 * Fits a label's text to a width in two stages, first by scale and then by cutting characters.
 * SetText and OnEnable store the text and hand over to Fit, which measures after each change and
 * stops as soon as the text is narrow enough. Cut works on whole characters and knows its own
 * earlier dots, so Fit can call it again on its own result. The cut text replaces the stored one.
 */
#include "game/gui/TrancateLabel.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace game {

namespace {

constexpr std::string_view kDots = "...";

// The text split into whole UTF-8 characters.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 byte of the form 10xxxxxx continues a character; any other begins one. "é" is C3
        // A9: C3 opens an entry and A9 joins it. The empty test gives a stray leading continuation
        // byte an entry to go into.
        const bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (lead || out.empty()) out.emplace_back();
        out.back() += text[i];
    }
    return out;
}

std::string Join(const std::vector<std::string>& chars) {
    std::string out;
    for (const std::string& c : chars) out += c;
    return out;
}

// Removes count characters from `at`, both clamped to the text.
void EraseChars(std::vector<std::string>& chars, int at, int count) {
    const int size = static_cast<int>(chars.size());
    at = std::clamp(at, 0, size);
    count = std::clamp(count, 0, size - at);
    chars.erase(chars.begin() + at, chars.begin() + at + count);
}

}  // namespace

std::string TrancateLabel::Cut(const std::string& text, TrancateStyle style) {
    std::vector<std::string> chars = Characters(text);
    const int length = static_cast<int>(chars.size());
    switch (style) {
        case TrancateStyle::kTrancateRight:
            // The previous cut's "..." goes with the last characters, so each later cut
            // shortens the text by one.
            EraseChars(chars, length - 4, 4);
            return Join(chars) + std::string(kDots);
        case TrancateStyle::kTrancateLeft:
            // Later cuts take the old three dots and one more character: "abcdefgh" gives
            // "...efgh", then "...fgh".
            EraseChars(chars, 0, 4);
            return std::string(kDots) + Join(chars);
        case TrancateStyle::kTrancateCenter: {
            std::string rest = text;
            if (const std::size_t dots = rest.find(kDots); dots != std::string::npos) {
                rest.erase(dots, kDots.size());
            }
            chars = Characters(rest);
            const int half = static_cast<int>(chars.size()) / 2;
            // Ten characters "abcdefghij": half is 5, places 3 to 6 go, "abchij" is left and the
            // dots enter at 2, giving "ab...chij".
            EraseChars(chars, half - 2, 4);
            // One place before the cut, as the game has always shown it; clamped to the start
            // for texts too short to have a place there.
            const int at = std::clamp(half - 3, 0, static_cast<int>(chars.size()));
            chars.insert(chars.begin() + at, std::string(kDots));
            return Join(chars);
        }
        case TrancateStyle::kNone:
            break;
    }
    return text;
}

void TrancateLabel::SetText(std::string value) {
    _text = std::move(value);
    Fit();
}

engine::Vector3 TrancateLabel::scale() const {
    const toolkit::TextMesh* l = label.Get();
    return l ? l->scale() : engine::Vector3{1.0f, 1.0f, 1.0f};
}

engine::Color TrancateLabel::color() const {
    const toolkit::TextMesh* l = label.Get();
    return l ? l->color() : engine::Color{};
}

void TrancateLabel::SetColor(engine::Color value) {
    if (toolkit::TextMesh* l = label.Get()) l->SetColor(value);
}

void TrancateLabel::OnEnable() {
    if (const toolkit::Sprite* layout = parentLayout.Get()) {
        const engine::Bounds b = layout->GetBounds();
        maxSizeX = b.max().x - b.min().x - sizeOffsetFromLayoutWidth;
    }
    if (const toolkit::TextMesh* l = label.Get()) _text = l->text();
    Fit();
}

float TrancateLabel::Measure() {
    toolkit::TextMesh* l = label.Get();
    // Measures _text and not what the label shows, so Fit may measure before it sets the text.
    // Needs a label, which Fit has checked.
    bounds = l->GetEstimatedBounds(_text);
    return bounds.extents.x * 2.0f;
}

void TrancateLabel::Fit() {
    toolkit::TextMesh* l = label.Get();
    if (!l) return;
    if (trancateStyle == TrancateStyle::kNone) {
        l->SetText(_text);
        l->Commit();
        return;
    }
    // Starting again from the largest scale lets a shorter text grow back after a longer one had
    // shrunk it.
    l->SetScale({maxTextScale, maxTextScale, 1.0f});
    l->Commit();
    float width = Measure();
    while (width > maxSizeX && l->scale().x > minTextScale) {
        const engine::Vector3 s = l->scale();
        // The floor makes the last step land on minTextScale exactly, which ends the loop: 0.98
        // goes to 0.975 if that is the minimum.
        const float next = std::max(s.x - 0.01f, minTextScale);
        l->SetScale({next, next, s.z});
        l->Commit();
        width = Measure();
    }
    // Three characters may be the bare dots, which no cut can shorten, so the loop must end there
    // even if they are still too wide.
    while (width > maxSizeX && Characters(_text).size() > 3) {
        _text = Cut(_text, trancateStyle);
        l->SetText(_text);
        l->Commit();
        width = Measure();
    }
    l->SetText(_text);
    l->Commit();
    Measure();
}

}  // namespace game
