/*
 * Lays styled text out into coloured runs around an anchor and turns them into draw items.
 * ParseInlineStyling splits the text at line breaks and colour changes; LayOut cuts the result to
 * the character limit, wraps it, merges neighbours of one colour and places the runs. Commit keeps
 * that layout until dirty_ is set again, and GetBounds, Runs and CollectDraw go through it. Run
 * positions are in unscaled local units: the scale goes into the bounds during layout, but into
 * the runs only at drawing.
 */
#include "toolkit/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/Placement.h"
#include "toolkit/Utf8.h"

namespace toolkit {

using detail::CodePoints;
using detail::FirstCodePoints;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the colour code at text[i] (a caret), 0 when none starts there; sets colour.
std::size_t CodeAt(std::string_view text, std::size_t i, const std::array<Color, 10>& palette,
                   Color& colour) {
    if (i + 1 >= text.size()) return 0;
    const char kind = text[i + 1];
    if (kind >= '0' && kind <= '9') {
        colour = palette[static_cast<std::size_t>(kind - '0')];
        return 2;
    }
    // After ^c come four hex digits for red, green, blue and alpha: ^cf80f gives 1, 0.533, 0, 1.
    // With a digit missing or wrong the result is 0 and the caret stays as text.
    if (kind == 'c' && i + 6 <= text.size()) {
        int d[4];
        for (int k = 0; k < 4; ++k) {
            d[k] = HexDigit(text[i + 2 + static_cast<std::size_t>(k)]);
            if (d[k] < 0) return 0;
        }
        colour = {d[0] / 15.0f, d[1] / 15.0f, d[2] / 15.0f, d[3] / 15.0f};
        return 6;
    }
    return 0;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct Piece {
    std::string text;
    Color color;
};

}  // namespace

std::vector<StyledRun> ParseInlineStyling(std::string_view text,
                                          const std::array<Color, 10>& palette, bool styling) {
    std::vector<StyledRun> runs;
    StyledRun current;
    // lineBreak marks a run that begins a new line. Force pushes such a run even when it is empty,
    // or blank lines would vanish: a, two newlines, b gives three runs, the middle one empty.
    auto flush = [&](bool force) {
        if (force || !current.text.empty()) runs.push_back(current);
        current.text.clear();
        current.lineBreak = false;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            flush(current.lineBreak);
            current.lineBreak = true;
            ++i;
            continue;
        }
        Color colour;
        if (c == '^' && styling) {
            if (const std::size_t n = CodeAt(text, i, palette, colour)) {
                // A code that repeats the present colour splits nothing. The colour carries over
                // line breaks until another code changes it.
                if (!(colour == current.color)) {
                    flush(current.lineBreak);
                    current.color = colour;
                }
                i += n;
                continue;
            }
        }
        current.text += c;
        ++i;
    }
    flush(current.lineBreak);
    return runs;
}

std::string StripInlineStyling(std::string_view text) {
    static const std::array<Color, 10> palette{};
    std::string out;
    for (const StyledRun& r : ParseInlineStyling(text, palette)) {
        if (r.lineBreak) out += '\n';
        out += r.text;
    }
    return out;
}

// ---- TextMesh ----

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Touch();
}

void TextMesh::Commit() {
    if (!dirty_) return;
    layout_ = LayOut(text_);
    dirty_ = false;
}

void TextMesh::SetFont(std::string font) {
    font_ = font.empty() ? kDefaultFont : std::move(font);
    Touch();
}

void TextMesh::SetFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    Touch();
}

void TextMesh::SetScale(Vector3 scale) {
    scale_ = scale;
    Touch();
}

void TextMesh::SetAnchor(Anchor anchor) {
    anchor_ = anchor;
    Touch();
}

void TextMesh::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Touch();
}

void TextMesh::SetWordWrapWidth(float width) {
    wordWrapWidth_ = std::max(0.0f, width);
    Touch();
}

void TextMesh::SetMaxChars(int count) {
    maxChars_ = std::max(0, count);
    Touch();
}

void TextMesh::SetInlineStyling(bool styling) {
    inlineStyling_ = styling;
    Touch();
}

Color TextMesh::paletteColor(int index) const {
    return index >= 0 && index < 10 ? palette_[static_cast<std::size_t>(index)] : Color{};
}

void TextMesh::SetPaletteColor(int index, Color color) {
    if (index < 0 || index >= 10) return;
    palette_[static_cast<std::size_t>(index)] = color;
    Touch();
}

engine::Bounds TextMesh::GetBounds() {
    Commit();
    return layout_.bounds;
}

// Uses this mesh's font, wrapping, limit and scale for the given text, and leaves the kept layout
// alone.
engine::Bounds TextMesh::GetEstimatedBounds(std::string_view text) const {
    return LayOut(text).bounds;
}

const std::vector<TextMesh::Run>& TextMesh::Runs() {
    Commit();
    return layout_.runs;
}

TextMesh::Layout TextMesh::LayOut(std::string_view text) const {
    // Lines of coloured pieces, cut to maxChars.
    std::vector<std::vector<Piece>> lines(1);
    // 0 means no limit. Code points are counted after the colour codes are gone, and line breaks
    // cost nothing: a limit of 3 shows ab, newline, cd as ab and c.
    std::size_t budget = maxChars_ > 0 ? static_cast<std::size_t>(maxChars_) : SIZE_MAX;
    for (const StyledRun& r : ParseInlineStyling(text, palette_, inlineStyling_)) {
        if (budget == 0) break;
        if (r.lineBreak) lines.emplace_back();
        std::string_view shown = r.text;
        if (CodePoints(shown) > budget) shown = FirstCodePoints(shown, budget);
        budget -= CodePoints(shown);
        if (!shown.empty()) lines.back().push_back({std::string(shown), r.color});
    }

    auto width = [this](std::string_view s) {
        return s.empty() ? 0.0f : engine::Graphics::MeasureText(font_, fontSize_, s).width;
    };

    // Breaks at spaces: each piece is cut into words that keep their trailing spaces.
    if (wordWrapWidth_ > 0.0f) {
        std::vector<std::vector<Piece>> wrapped;
        for (const auto& line : lines) {
            wrapped.emplace_back();
            float used = 0.0f;
            for (const Piece& piece : line) {
                std::size_t at = 0;
                while (at < piece.text.size()) {
                    std::size_t end = piece.text.find(' ', at);
                    end = end == std::string::npos ? piece.text.size()
                                                   : piece.text.find_first_not_of(' ', end);
                    if (end == std::string::npos) end = piece.text.size();
                    const std::string word = piece.text.substr(at, end - at);
                    at = end;
                    const float w = width(word);
                    // The test leaves trailing spaces out. At 10 units a character and a wrap
                    // width of 50, "ab " brings used to 30, "cd " stays since 30 + 20 fits, and
                    // "ef" breaks since 60 + 20 does not. While used is 0 nothing breaks, so a
                    // word that is too wide gets a line of its own with no empty line before it.
                    if (used > 0.0f &&
                        used + width(word.substr(0, word.find_last_not_of(' ') + 1)) >
                            wordWrapWidth_) {
                        wrapped.emplace_back();
                        used = 0.0f;
                    }
                    wrapped.back().push_back({word, piece.color});
                    used += w;
                }
            }
        }
        // A break takes the spaces that led to it.
        for (auto& line : wrapped) {
            while (!line.empty()) {
                std::string& last = line.back().text;
                const std::size_t keep = last.find_last_not_of(' ');
                // A piece of nothing but spaces goes entirely, and the loop then trims the piece
                // before it.
                if (keep == std::string::npos) {
                    line.pop_back();
                    continue;
                }
                last.resize(keep + 1);
                break;
            }
        }
        lines = std::move(wrapped);
    }

    const float lineHeight = engine::Graphics::MeasureText(font_, fontSize_, "").lineHeight;
    const Vector2 a = AnchorFraction(anchor_);
    Layout out;
    float blockWidth = 0.0f;
    std::vector<float> lineWidths;
    std::vector<std::vector<Piece>> merged;
    for (const auto& line : lines) {
        std::vector<Piece> runs;
        for (const Piece& p : line) {
            // Wrapping leaves a piece per word; joining neighbours of one colour makes them one
            // run, and so one draw item.
            if (!runs.empty() && runs.back().color == p.color) {
                runs.back().text += p.text;
            } else {
                runs.push_back(p);
            }
        }
        float w = 0.0f;
        for (const Piece& p : runs) w += width(p.text);
        lineWidths.push_back(w);
        blockWidth = std::max(blockWidth, w);
        merged.push_back(std::move(runs));
    }
    const float n = static_cast<float>(merged.size());
    // Spacing goes between lines only, hence n - 1; lines starts with one entry, so n is at least
    // 1 even for empty text.
    const float blockHeight = n * lineHeight + (n - 1.0f) * lineSpacing_;
    const float top = (1.0f - a.y) * blockHeight;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        // Each line is aligned by its own width, not the block's. Runs 30 and 10 wide at a.x 0.5
        // start from -20 and have their centres at -5 and 15.
        float x = -a.x * lineWidths[i];
        const float y =
            top - static_cast<float>(i) * (lineHeight + lineSpacing_) - lineHeight * 0.5f;
        for (const Piece& p : merged[i]) {
            const float w = width(p.text);
            out.runs.push_back({p.text, p.color, {x + w * 0.5f, y}, {w, lineHeight}});
            x += w;
        }
    }
    const Vector3 centre{(0.5f - a.x) * blockWidth * scale_.x,
                         (0.5f - a.y) * blockHeight * scale_.y, 0.0f};
    // fabs keeps the extents from going negative when a negative scale mirrors the text.
    const Vector3 extents{std::fabs(blockWidth * scale_.x) * 0.5f,
                          std::fabs(blockHeight * scale_.y) * 0.5f, 0.0f};
    out.bounds = {centre, extents};
    return out;
}

void TextMesh::CollectDraw(engine::DrawList& list) {
    const engine::Transform* t = transform();
    if (!t) return;
    Commit();
    const engine::Matrix4x4 world = detail::WithScale(t->localToWorldMatrix(), scale_);
    for (const Run& run : layout_.runs) {
        // The run's height is a divisor below, so flat runs are left out here.
        if (run.text.empty() || run.size.y <= 0.0f) continue;
        const detail::Placement p =
            detail::Place(world, {run.centre.x, run.centre.y, 0.0f}, run.size);
        engine::DrawItem item;
        item.kind = engine::DrawKind::Text;
        item.text = run.text;
        item.font = font_;
        // The font grows with the placed height: size 16 in a run 20 high, placed 40 high, draws
        // at 32.
        item.fontSize = fontSize_ * p.size.y / run.size.y;
        item.position = p.centre;
        item.size = p.size;
        item.rotation = p.rotation;
        item.flipX = p.flipX;
        // color_ tints here and not in the layout, so the kept runs hold only their own colours.
        item.color = Multiply(run.color, color_);
        list.Add(std::move(item));
    }
}

}  // namespace toolkit
