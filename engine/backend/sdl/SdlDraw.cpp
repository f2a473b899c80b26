// Drawing of the SDL backend: atlas pages and render targets, meshes, text through SDL_ttf, the
// labelled boxes of missing sprites, and reading frames back.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlImpl.h"

namespace engine {

namespace {

// Used for items that name no font, for fonts that cannot be opened, and for the placeholders'
// labels.
constexpr const char* kDefaultFont = "DejaVuSans";
// Text is measured at this size and scaled: widths grow in proportion to the size.
constexpr int kMeasurePixels = 64;

// A font shipped with the game's data wins over the system's. The system path is returned without
// checking that it exists; a missing file shows up when Font tries to open it. The error code
// overload keeps exists() from throwing.
std::filesystem::path FontFile(std::string_view name) {
    const std::string file = std::string(name) + ".ttf";
    std::error_code ec;
    const std::filesystem::path packaged = Paths::FindData(std::filesystem::path("Fonts") / file);
    if (std::filesystem::exists(packaged, ec)) return packaged;
    // Debian's fonts-dejavu-core, which the game depends on.
    return std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
}

// Hue, saturation and value to RGB, with h from 0 up to 360 and s and v from 0 to 1. For h = 120,
// s = 0.45, v = 0.85: c = 0.3825, x = 0 and m = 0.4675, so the result is (0.4675, 0.85, 0.4675), a
// soft green.
SDL_Color Rgb(float h, float s, float v, Uint8 a) {
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {Channel(r + m), Channel(g + m), Channel(b + m), a};
}

// Whether a box of screen space (y down) could show on an output of that size.
bool Visible(const SDL_FRect& r, float width, float height) {
    // A turned box reaches at most its diagonal's half beyond its centre.
    const float reach = 0.5f * std::sqrt(r.w * r.w + r.h * r.h);
    // A box of 30 by 40 has a diagonal of 50 and so a reach of 25: centred at x = -20 it may still
    // show, at x = -30 it cannot. Unturned boxes just outside may pass, which costs a needless
    // draw but loses nothing.
    const float cx = r.x + r.w * 0.5f;
    const float cy = r.y + r.h * 0.5f;
    return cx + reach >= 0.0f && cx - reach <= width && cy + reach >= 0.0f && cy - reach <= height;
}

// A surface of 32-bit pixels with alpha, the one layout the run-length blits are made for.
SDL_Surface* NewBlitSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Mirrors the picture left to right by reversing each row. The pitch is in bytes and can be larger
// than the row, hence the step through Uint8. It expects four-byte pixels and a surface not yet
// run-length encoded, since those must be locked before their pixels are touched.
void FlipRows(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::reverse(row, row + s->w);
    }
}

// Compares the 8-bit value that would be drawn, not the float, so an alpha that converts to 255
// counts as opaque.
bool Opaque(const Color& c) {
    return Channel(c.a) == 255;
}

// The tint that leaves a picture's pixels unchanged, so they can be copied without any modulation.
bool White(const Color& c) {
    return Channel(c.r) == 255 && Channel(c.g) == 255 && Channel(c.b) == 255 && Opaque(c);
}

// Full turns in either direction count as unturned, as 360 and -720 leave no remainder. The test
// is exact: the smallest tilt goes through the renderer.
bool Unturned(float degrees) {
    return std::fmod(degrees, 360.0f) == 0.0f;
}

}  // namespace

// Needs the renderer to exist. The `software` flag found here decides whether TextureFor keeps
// pixels in memory and whether ScreenSurface can offer a surface for direct blits.
void SdlBackend::Impl::InitDrawing() {
    // SDL's default for filled shapes and lines is no blending, which would ignore the alpha of
    // rectangles and lines.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    ttf = TTF_Init() == 0;
    if (!ttf) Log::Warning(std::string("No fonts, texts show as boxes: ") + TTF_GetError());
}

// Has to run while the renderer still exists, because the textures belong to it; Impl's destructor
// calls it just before destroying the renderer.
void SdlBackend::Impl::ReleaseDrawing() {
    for (auto& [path, t] : textures) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
        if (t.image != nullptr) SDL_FreeSurface(t.image);
    }
    textures.clear();
    for (Texture& t : renderTargets) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
    renderTargets.clear();
    for (auto& [key, t] : texts) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
    texts.clear();
    for (auto& [key, b] : blits) {
        if (b.surface != nullptr) SDL_FreeSurface(b.surface);
    }
    blits.clear();
    if (filterTexture != nullptr) SDL_DestroyTexture(filterTexture);
    filterTexture = nullptr;
    for (auto& [key, f] : fonts) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    fonts.clear();
    if (ttf) TTF_Quit();
    ttf = false;
}

// Returns the font at a pixel size, opening it at first use. Null means that SDL_ttf did not start
// or that neither this font nor the default could be opened; callers then measure with fixed
// advances or draw a plain box.
TTF_Font* SdlBackend::Impl::Font(std::string_view name, int pixels) {
    if (!ttf) return nullptr;
    if (name.empty()) name = kDefaultFont;
    // The size is limited before the key is built, so requests for 600 and 512 pixels share one
    // entry and a size of zero never reaches SDL_ttf.
    pixels = std::clamp(pixels, 1, 512);
    const auto key = std::make_pair(std::string(name), pixels);
    if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(FontFile(name).c_str(), pixels);
    // Only wrapped texts (the placeholders' labels) use this; they read best centred.
    if (f != nullptr) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    if (f == nullptr) {
        // insert() reports true for a new name alone, so a missing font is logged once and not for
        // each size it is asked in.
        if (missingFonts.insert(std::string(name)).second) {
            Log::Error("Font \"" + std::string(name) + "\" not found (" + FontFile(name).string() +
                       "); " + kDefaultFont + " stands in");
        }
        // The name check ends the recursion when the default font itself is missing.
        if (name != kDefaultFont) f = Font(kDefaultFont, pixels);
    }
    fonts.emplace(key, f);
    return f;
}

TextMetrics SdlBackend::Impl::Measure(std::string_view font, float size, std::string_view text) {
    TTF_Font* f = size > 0.0f ? Font(font, kMeasurePixels) : nullptr;
    if (f == nullptr) return FixedAdvanceMetrics(size, text, 0.6f);
    const float k = size / static_cast<float>(kMeasurePixels);
    TextMetrics m;
    m.lineHeight = static_cast<float>(TTF_FontHeight(f)) * k;
    int lines = 0;
    std::size_t at = 0;
    while (true) {
        // When no newline is left find() returns npos, and the min turns that into the end of the
        // text. A newline at the very end still opens one more empty line: "a" followed by a
        // newline counts two lines, and an empty text counts one.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line(text.substr(at, end - at));
        int w = 0, h = 0;
        // Blank lines add to the height but have no width to measure.
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) {
            m.width = std::max(m.width, static_cast<float>(w) * k);
        }
        ++lines;
        if (end >= text.size()) break;
        at = end + 1;
    }
    m.height = static_cast<float>(lines) * m.lineHeight;
    return m;
}

// Finds or renders a text as a texture; `wrap` is the line width in pixels, 0 for a single line.
// Glyphs are rendered white and tinted when drawn, so one texture serves every colour. The pointer
// leads into the cache, so use it at once: TrimTexts erases entries.
SdlBackend::Impl::TextEntry* SdlBackend::Impl::TextTexture(std::string_view font, int pixels,
                                                           const std::string& text, int wrap) {
    if (text.empty()) return nullptr;
    std::string key = std::string(font);
    // The separator keeps the parts from running together: without it, size 1 with wrap 23 and
    // size 12 with wrap 3 would both give "123".
    key += '\x1f';
    key += std::to_string(pixels);
    key += '\x1f';
    key += std::to_string(wrap);
    key += '\x1f';
    key += text;
    if (auto it = texts.find(key); it != texts.end()) {
        it->second.lastUsed = frame;
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    TextEntry entry;
    entry.lastUsed = frame;
    if (TTF_Font* f = Font(font, pixels)) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white,
                                                                   static_cast<Uint32>(wrap))
                                  : TTF_RenderUTF8_Blended(f, text.c_str(), white);
        if (s != nullptr) {
            entry.texture = SDL_CreateTextureFromSurface(renderer, s);
            entry.width = s->w;
            entry.height = s->h;
            SDL_FreeSurface(s);
            if (entry.texture != nullptr)
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed render is stored as well, with a null texture, so the same text is not rendered
    // again in each frame while it stays in use.
    auto& stored = texts[key] = entry;
    return stored.texture != nullptr ? &stored : nullptr;
}

// Frees the cut sprites and rendered texts that have not been blitted for more than 120 frames, by
// the same rule as TrimTexts. Entries with a null surface go too, after which a failed one gets
// another try.
void SdlBackend::Impl::TrimBlits() {
    for (auto it = blits.begin(); it != blits.end();) {
        if (it->second.lastUsed < frame - 120) {
            if (it->second.surface != nullptr) SDL_FreeSurface(it->second.surface);
            it = blits.erase(it);
        } else {
            ++it;
        }
    }
}

// Gives the surface the software renderer draws into, or null when direct blits are not possible;
// the drawing then goes through the renderer. Offscreen that is our own surface, otherwise the
// window's.
SDL_Surface* SdlBackend::Impl::ScreenSurface() {
    if (!software || !directBlits) return nullptr;
    SDL_Surface* s = surface != nullptr  ? surface
                     : window != nullptr ? SDL_GetWindowSurface(window)
                                         : nullptr;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // A surface that differs in size from the output is not the one being drawn to, and the blits
    // are made for four-byte pixels.
    if (s == nullptr || s->w != w || s->h != h || s->format->BytesPerPixel != 4) return nullptr;
    return s;
}

void SdlBackend::Impl::BlitTo(SDL_Surface* s, int x, int y) {
    // What the renderer has queued lies below this blit.
    SDL_RenderFlush(renderer);
    // SDL clips the blit to the target, so a sprite partly off screen needs no care here. Callers
    // have checked that `direct` is set.
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, direct, &dst);
}

// Tries to copy a sprite straight into the screen's surface and returns false when the renderer
// has to draw it instead. It takes sprites that are unturned, untinted, not flipped vertically and
// shown at their own size. The cut-out is cached by texture, source rectangle and horizontal flip.
bool SdlBackend::Impl::BlitSprite(const DrawItem& item, const Texture& t, const SDL_Rect& src,
                                  const SDL_FRect& rect) {
    if (direct == nullptr || t.image == nullptr || item.flipY || !Unturned(item.rotation) ||
        !White(item.color)) {
        return false;
    }
    // Only where the renderer would copy pixel for pixel: its own rounding of the box.
    if (static_cast<int>(rect.w) != src.w || static_cast<int>(rect.h) != src.h || src.w <= 0 ||
        src.h <= 0) {
        return false;
    }
    std::string key = item.texture;
    for (const int v : {src.x, src.y, src.w, src.h, item.flipX ? 1 : 0}) {
        key += '\x1f';
        key += std::to_string(v);
    }
    auto it = blits.find(key);
    if (it == blits.end()) {
        SDL_Surface* cut = NewBlitSurface(src.w, src.h);
        if (cut != nullptr) {
            SDL_Rect from = src;
            // Without blending the pixels are copied together with their alpha; blending them onto
            // the empty surface would change half-transparent edges.
            SDL_SetSurfaceBlendMode(t.image, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(t.image, &from, cut, nullptr);
            // The flip edits pixels directly, so it comes before run-length encoding is turned on.
            if (item.flipX) FlipRows(cut);
            SDL_SetSurfaceBlendMode(cut, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(cut, 1);
        }
        // Stored even when the surface could not be made, so the attempt is not repeated for each
        // draw; the null check below then hands the sprite to the renderer.
        it = blits.emplace(std::move(key), BlitEntry{cut, frame}).first;
    }
    it->second.lastUsed = frame;
    if (it->second.surface == nullptr) return false;
    BlitTo(it->second.surface, static_cast<int>(rect.x), static_cast<int>(rect.y));
    return true;
}

// The counterpart of BlitSprite for texts. Here the colour is rendered into the glyphs and
// therefore belongs to the key, unlike in TextTexture, so a text whose colour keeps changing makes
// a new surface for each shade. Translucent, turned or mirrored texts go back to the renderer.
bool SdlBackend::Impl::BlitText(const DrawItem& item, const SDL_FRect& rect, int pixels) {
    if (direct == nullptr || item.flipX || !Unturned(item.rotation) || !Opaque(item.color)) {
        return false;
    }
    const SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), 255};
    std::string key = item.font;
    for (const int v : {pixels, int{c.r}, int{c.g}, int{c.b}}) {
        key += '\x1f';
        key += std::to_string(v);
    }
    key += '\x1f';
    key += item.text;
    auto it = blits.find(key);
    if (it == blits.end()) {
        SDL_Surface* drawn = nullptr;
        if (TTF_Font* f = Font(item.font, pixels)) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, item.text.c_str(), c)) {
                // Converted to the screen blits' own pixel layout once, before encoding, so later
                // blits need no conversion.
                drawn = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(glyphs);
            }
        }
        if (drawn != nullptr) {
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(drawn, 1);
        }
        it = blits.emplace(std::move(key), BlitEntry{drawn, frame}).first;
    }
    it->second.lastUsed = frame;
    SDL_Surface* s = it->second.surface;
    // The box was measured with the font at another size and scaled, so it can be a pixel or two
    // off the run's own size: the run is then centred in it, sharp, rather than stretched. A box
    // further off is left to the renderer's stretching.
    const int w = static_cast<int>(rect.w), h = static_cast<int>(rect.h);
    // A box 103.6 wide is cut to 103; a run 101 wide differs by 2, so it is blitted 1 pixel
    // further right. At a difference of 3 the renderer takes over.
    if (s == nullptr || std::abs(w - s->w) > 2 || std::abs(h - s->h) > 2) return false;
    BlitTo(s, static_cast<int>(rect.x) + (w - s->w) / 2, static_cast<int>(rect.y) + (h - s->h) / 2);
    return true;
}

// Applies a colour matrix to whatever the current target holds, so it has to run after the pass
// has drawn its items. It works on the screen and on render textures alike. Reading back and
// uploading the whole picture makes it costly for large targets.
void SdlBackend::Impl::Filter(const ColorMatrix& matrix, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // SDL_Renderer has no shaders: the picture is read back, changed and copied over itself.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels.data(), width * 4) == 0;
    // One streaming texture is kept for all filters and remade when the size changes. If making it
    // failed, it is tried again at the next call.
    if (read && (filterTexture == nullptr || filterWidth != width || filterHeight != height)) {
        if (filterTexture != nullptr) SDL_DestroyTexture(filterTexture);
        filterTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
        filterWidth = width;
        filterHeight = height;
        // The filtered picture has to replace the old one; blending would mix the two wherever
        // alpha is below 255.
        if (filterTexture != nullptr) SDL_SetTextureBlendMode(filterTexture, SDL_BLENDMODE_NONE);
    }
    if (!read || filterTexture == nullptr) {
        // The failure is logged once, as it would otherwise repeat in each frame.
        if (!filterFailed) {
            Log::Error(std::string("A camera's colour filter cannot be applied (") +
                       SDL_GetError() + "); its picture shows unchanged");
        }
        filterFailed = true;
        return;
    }
    // In 1/1024 steps, which keeps the arithmetic in integers.
    int k[3][3];
    for (int r = 0; r < 3; ++r) {
        // A factor of 0.5 becomes 512 and 1.0 becomes 1024.
        for (int c = 0; c < 3; ++c)
            k[r][c] = static_cast<int>(std::lround(matrix.m[r][c] * 1024.0f));
    }
    for (Uint32& p : pixels) {
        const int r = static_cast<int>((p >> 16) & 0xFF);
        const int g = static_cast<int>((p >> 8) & 0xFF);
        const int b = static_cast<int>(p & 0xFF);
        const auto mix = [&](const int* w) {
            // Adding 512, half a step, rounds the shift to the nearest value: 0.5 of red 101 is
            // (512 * 101 + 512) >> 10 = 51, where cutting would give 50. The clamp catches
            // matrices that brighten past 255 or have negative factors.
            return static_cast<Uint32>(
                std::clamp((w[0] * r + w[1] * g + w[2] * b + 512) >> 10, 0, 255));
        };
        // Alpha is carried over unchanged, so a filtered render texture keeps its transparency.
        p = (p & 0xFF000000u) | (mix(k[0]) << 16) | (mix(k[1]) << 8) | mix(k[2]);
    }
    SDL_UpdateTexture(filterTexture, nullptr, pixels.data(), width * 4);
    SDL_RenderCopy(renderer, filterTexture, nullptr, nullptr);
}

void SdlBackend::Impl::TrimTexts() {
    // Texts not drawn for two seconds or so give their textures back.
    for (auto it = texts.begin(); it != texts.end();) {
        // At frame 240 a text last drawn at frame 119 goes, while one drawn at 120 stays until the
        // next trim. erase() returns the next entry, so the iterator stays valid.
        if (it->second.lastUsed < frame - 120) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

// Finds the picture an item draws from, or null when a placeholder should stand in. A render
// texture takes precedence over a named image. Images are loaded at first use and kept until
// ReleaseDrawing.
const SdlBackend::Impl::Texture* SdlBackend::Impl::TextureFor(const DrawItem& item) {
    if (item.renderTexture >= 0) {
        if (item.renderTexture >= static_cast<int>(renderTargets.size())) return nullptr;
        const Texture& t = renderTargets[static_cast<std::size_t>(item.renderTexture)];
        return t.texture != nullptr ? &t : nullptr;
    }
    if (item.texture.empty()) return nullptr;
    auto it = textures.find(item.texture);
    if (it == textures.end()) {
        Texture t;
        const std::filesystem::path path = Paths::FindData(item.texture);
        if (software) {
            // The pixels stay at hand: sprites are cut from them for direct blits.
            if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
                t.image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(loaded);
            }
            if (t.image != nullptr) t.texture = SDL_CreateTextureFromSurface(renderer, t.image);
        } else {
            t.texture = IMG_LoadTexture(renderer, path.c_str());
        }
        // The failed entry is kept with a null texture, so a missing file is looked for and logged
        // once, not in each frame.
        if (t.texture == nullptr) {
            Log::Error("Cannot load image " + path.string() + " (" + IMG_GetError() +
                       "); its sprites show as placeholders");
        } else {
            SDL_QueryTexture(t.texture, nullptr, nullptr, &t.width, &t.height);
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
        it = textures.emplace(item.texture, t).first;
    }
    return it->second.texture != nullptr ? &it->second : nullptr;
}

// Draws a coloured box with an outline and, if there is room, the sprite's name. It serves both
// sprites missing from their collection and images that would not load.
void SdlBackend::Impl::DrawPlaceholder(const DrawItem& item, const SDL_FRect& rect) {
    const std::string label = item.sprite.empty() ? std::string("?") : item.sprite;
    // Only a sprite without an entry is reported here, once per collection and name; an image that
    // failed to load was already logged by TextureFor.
    if (item.spriteId == -1 && reportedSprites.insert(item.texture + "/" + label).second) {
        Log::Warning("Sprite \"" + label + "\" is not in " +
                     (item.texture.empty() ? std::string("any collection")
                                           : "collection \"" + item.texture + "\"") +
                     "; drawn as a placeholder");
    }
    // A colour of its own for each name, so neighbouring boxes tell apart.
    const std::size_t hash = std::hash<std::string>{}(label);
    const Uint8 alpha = Channel(item.color.a * 0.85f);
    // The remainder is a hue from 0 to 359. Fill and edge share it, the edge being darker and
    // stronger, so the outline stays visible on its own box.
    const SDL_Color fill = Rgb(static_cast<float>(hash % 360), 0.45f, 0.85f, alpha);
    const SDL_Color edge = Rgb(static_cast<float>(hash % 360), 0.6f, 0.45f, alpha);
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRectF(renderer, &rect);
    SDL_SetRenderDrawColor(renderer, edge.r, edge.g, edge.b, edge.a);
    SDL_RenderDrawRectF(renderer, &rect);
    if (rect.w < 16.0f || rect.h < 10.0f) return;
    std::string words = label;
    // Wrapping happens at spaces, so underscores become spaces to let long names break into lines.
    std::replace(words.begin(), words.end(), '_', ' ');
    // A fifth of the box's height, within 8 to 18 pixels: a box 60 high gets 12, one 30 high gets
    // 8, one 200 high gets 18.
    const int pixels = std::clamp(static_cast<int>(rect.h / 5.0f), 8, 18);
    TextEntry* t =
        TextTexture(kDefaultFont, pixels, words, std::max(8, static_cast<int>(rect.w) - 4));
    if (t == nullptr) return;
    // Shrinks a label that is too big but never enlarges a small one. A label of 60 by 30 in a box
    // of 42 by 42 gets 40 / 60 = 0.667 and is drawn 40 by 20, centred, which leaves a pixel free
    // at either side.
    const float fit = std::min({1.0f, (rect.w - 2.0f) / static_cast<float>(t->width),
                                (rect.h - 2.0f) / static_cast<float>(t->height)});
    const float w = static_cast<float>(t->width) * fit;
    const float h = static_cast<float>(t->height) * fit;
    const SDL_FRect dst{rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
    // The texture is cached and may be shared with ordinary texts, so its tint and alpha are set
    // before every draw, here and in DrawText.
    SDL_SetTextureColorMod(t->texture, 20, 20, 20);
    SDL_SetTextureAlphaMod(t->texture, alpha);
    SDL_RenderCopyF(renderer, t->texture, nullptr, &dst);
}

void SdlBackend::Impl::DrawText(const DrawItem& item, const SDL_FRect& rect) {
    // The size is rounded to whole pixels, so 12.6 uses the font at 13; anything under half a
    // pixel is not drawn.
    const int pixels = static_cast<int>(std::lround(item.screenFontSize));
    if (pixels < 1) return;
    // Tries the direct blit first; the renderer path below handles what that declines.
    if (BlitText(item, rect, pixels)) return;
    TextEntry* t = TextTexture(item.font, pixels, item.text, 0);
    if (t == nullptr) {
        // Without fonts a text is at least a box where it stands.
        SDL_SetRenderDrawColor(renderer, Channel(item.color.r), Channel(item.color.g),
                               Channel(item.color.b), Channel(item.color.a));
        SDL_RenderDrawRectF(renderer, &rect);
        return;
    }
    SDL_SetTextureColorMod(t->texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(t->texture, Channel(item.color.a));
    // The run was measured with the same font, so the texture fills its box; a rounded pixel
    // size is stretched the little that is left.
    const SDL_RendererFlip flip = item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // SDL turns clockwise for positive angles, while the item's rotation is counterclockwise,
    // hence the minus sign.
    SDL_RenderCopyExF(renderer, t->texture, nullptr, &rect, -item.rotation, nullptr, flip);
}

// Draws one item on the current target, whose height is `height`. Items have y pointing up and SDL
// has it pointing down, so boxes are placed by their top edge: with a height of 600, a box at y =
// 100 that is 50 high starts at 600 - 100 - 50 = 450.
void SdlBackend::Impl::DrawItemTo(const DrawItem& item, float height) {
    const Rect& s = item.screenRect;
    const SDL_FRect rect{s.x, height - s.y - s.height, s.width, s.height};
    int outW = 0, outH = 0;
    // While a render texture is the target SDL reports its size here, so the visibility tests
    // below fit whichever target is being drawn.
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    switch (item.kind) {
        case DrawKind::Rect:
            if (!Visible(rect, static_cast<float>(outW), static_cast<float>(outH))) return;
            SDL_SetRenderDrawColor(renderer, Channel(item.color.r), Channel(item.color.g),
                                   Channel(item.color.b), Channel(item.color.a));
            SDL_RenderFillRectF(renderer, &rect);
            return;
        case DrawKind::Line: {
            SDL_SetRenderDrawColor(renderer, Channel(item.color.r), Channel(item.color.g),
                                   Channel(item.color.b), Channel(item.color.a));
            const SDL_FPoint a{item.screenLineStart.x, height - item.screenLineStart.y};
            const SDL_FPoint b{item.screenLineEnd.x, height - item.screenLineEnd.y};
            // Thin lines use SDL's one-pixel line; wider ones become a rectangle of two triangles.
            if (item.lineWidth <= 1.5f) {
                SDL_RenderDrawLineF(renderer, a.x, a.y, b.x, b.y);
                return;
            }
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float len = std::sqrt(dx * dx + dy * dy);
            // A line without length has no direction, and the division below would fail on it.
            if (len <= 0.0f) return;
            // (nx, ny) is perpendicular to the line and half its width long: for a horizontal line
            // with a width of 4 it is (0, 2), so the corners lie 2 above and 2 below the line.
            const float nx = -dy / len * item.lineWidth * 0.5f;
            const float ny = dx / len * item.lineWidth * 0.5f;
            const SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                              Channel(item.color.a)};
            const SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, c, {0, 0}},
                                     {{a.x - nx, a.y - ny}, c, {0, 0}},
                                     {{b.x + nx, b.y + ny}, c, {0, 0}},
                                     {{b.x - nx, b.y - ny}, c, {0, 0}}};
            // Two triangles that share the edge between corners 1 and 2.
            const int idx[6] = {0, 1, 2, 2, 1, 3};
            SDL_RenderGeometry(renderer, nullptr, v, 4, idx, 6);
            return;
        }
        case DrawKind::Text:
            if (!Visible(rect, static_cast<float>(outW), static_cast<float>(outH))) return;
            DrawText(item, rect);
            return;
        case DrawKind::Sprite: {
            if (!Visible(rect, static_cast<float>(outW), static_cast<float>(outH))) return;
            const Texture* t = item.spriteId == -1 ? nullptr : TextureFor(item);
            if (t == nullptr) {
                DrawPlaceholder(item, rect);
                return;
            }
            // The uv rectangle holds fractions of the texture: on an image 1024 wide, x = 0.25 and
            // width = 0.0625 give pixel 256 and a width of 64. Rounding keeps small float errors
            // from shifting the cut by a pixel.
            const SDL_Rect src{static_cast<int>(std::lround(item.uv.x * t->width)),
                               static_cast<int>(std::lround(item.uv.y * t->height)),
                               static_cast<int>(std::lround(item.uv.width * t->width)),
                               static_cast<int>(std::lround(item.uv.height * t->height))};
            if (item.renderTexture < 0 && BlitSprite(item, *t, src, rect)) return;
            if (item.renderTexture >= 0) {
                // An opaque picture drawn with an opaque colour hides what lies below, so it is
                // copied without blending, which is faster. The mode is set at each draw because
                // both conditions can change between items.
                const bool cover = t->opaque && Opaque(item.color);
                SDL_SetTextureBlendMode(t->texture,
                                        cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
            SDL_SetTextureColorMod(t->texture, Channel(item.color.r), Channel(item.color.g),
                                   Channel(item.color.b));
            SDL_SetTextureAlphaMod(t->texture, Channel(item.color.a));
            int flip = item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
            if (item.flipY) flip |= SDL_FLIP_VERTICAL;
            SDL_RenderCopyExF(renderer, t->texture, &src, &rect, -item.rotation, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            return;
        }
        case DrawKind::Mesh: {
            if (item.screenVertices.empty()) return;
            // The limits start reversed, so the first point sets all four. The y values are
            // flipped before comparing, which makes the box fit for Visible and DrawPlaceholder.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vector2& p : item.screenVertices) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, height - p.y), y1 = std::max(y1, height - p.y);
            }
            const SDL_FRect box{x0, y0, x1 - x0, y1 - y0};
            if (!Visible(box, static_cast<float>(outW), static_cast<float>(outH))) return;
            const Texture* t = item.spriteId == -1 ? nullptr : TextureFor(item);
            if (t == nullptr) {
                DrawPlaceholder(item, box);
                return;
            }
            // Geometry ignores a texture's colour and alpha modulation, so the tint goes into each
            // vertex.
            const SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                              Channel(item.color.a)};
            std::vector<SDL_Vertex> v;
            v.reserve(item.vertices.size());
            // Screen positions and uvs come from two lists; using the shorter length keeps both
            // reads in range.
            const std::size_t n = std::min(item.vertices.size(), item.screenVertices.size());
            for (std::size_t i = 0; i < n; ++i) {
                const Vector2 p = item.screenVertices[i];
                const Vector2 uv = item.vertices[i].uv;
                v.push_back({{p.x, height - p.y}, c, {uv.x, uv.y}});
            }
            std::vector<int> idx;
            idx.reserve(item.indices.size());
            for (const int i : item.indices) {
                if (i >= 0 && static_cast<std::size_t>(i) < n) idx.push_back(i);
            }
            idx.resize(idx.size() / 3 * 3);
            SDL_RenderGeometry(renderer, t->texture, v.data(), static_cast<int>(v.size()),
                               idx.data(), static_cast<int>(idx.size()));
            return;
        }
    }
}

// Draws a frame in two rounds: first the cameras that paint into render textures, then those of
// the screen in list order. A render texture that shows another sees that one's new picture only
// if its camera comes later in the list.
void SdlBackend::Impl::Draw(const DrawList& list) {
    if (frame % 60 == 0) {
        TrimTexts();
        TrimBlits();
    }
    auto items = [&](const CameraPass& pass, float height) {
        // The item range is cut to the list, so a pass that claims more items than exist draws
        // those that do.
        const int end =
            std::min(pass.firstItem + pass.itemCount, static_cast<int>(list.items.size()));
        for (int i = std::max(0, pass.firstItem); i < end; ++i) {
            DrawItemTo(list.items[static_cast<std::size_t>(i)], height);
        }
    };
    auto clear = [&](const CameraPass& pass) {
        // Cameras without a solid colour draw over what is already there: earlier cameras on the
        // screen, or the previous contents of a render texture.
        if (pass.clearFlags != CameraClearFlags::SolidColor) return;
        SDL_SetRenderDrawColor(renderer, Channel(pass.clearColor.r), Channel(pass.clearColor.g),
                               Channel(pass.clearColor.b), Channel(pass.clearColor.a));
        SDL_RenderClear(renderer);
    };
    // Textures first, so the screen's cameras show what was drawn into them this frame.
    for (const CameraPass& pass : list.cameras) {
        if (pass.targetTexture < 0) continue;
        if (pass.targetTexture >= static_cast<int>(renderTargets.size())) continue;
        Texture& t = renderTargets[static_cast<std::size_t>(pass.targetTexture)];
        if (t.texture == nullptr || SDL_SetRenderTarget(renderer, t.texture) != 0) continue;
        clear(pass);
        // Remembered on the texture so that sprites showing it can skip blending. Without a solid
        // clear the old contents stay, and so does the flag.
        if (pass.clearFlags == CameraClearFlags::SolidColor) t.opaque = Opaque(pass.clearColor);
        items(pass, static_cast<float>(t.height));
        if (pass.colorFilter) Filter(*pass.colorFilter, t.width, t.height);
    }
    // Back to the screen before OutputHeight is asked, as SDL would otherwise report the last
    // render texture's size.
    SDL_SetRenderTarget(renderer, nullptr);
    // The screen starts black unless its first camera paints all of it anyway.
    const auto first = std::find_if(list.cameras.begin(), list.cameras.end(),
                                    [](const CameraPass& p) { return p.targetTexture < 0; });
    if (first == list.cameras.end() || first->clearFlags != CameraClearFlags::SolidColor ||
        !Opaque(first->clearColor)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    const float height = static_cast<float>(OutputHeight());
    // Set only for the screen's cameras: during the round above it is null, so sprites meant for a
    // render texture cannot be blitted to the screen.
    direct = ScreenSurface();
    for (const CameraPass& pass : list.cameras) {
        if (pass.targetTexture >= 0) continue;
        clear(pass);
        items(pass, height);
        if (pass.colorFilter) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            Filter(*pass.colorFilter, w, h);
        }
    }
    // The window's surface becomes invalid when the window is resized, so the pointer is not kept
    // beyond this frame's drawing.
    direct = nullptr;
}

// Reads the finished picture into a new image and replaces the last capture once that has worked;
// after a failure LastCapture still returns the earlier one. RGBA32 puts the bytes in the order r,
// g, b, a on every platform, as SdlImage expects.
void SdlBackend::Impl::Capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SdlImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (w <= 0 || h <= 0 ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) !=
            0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return;
    }
    capture = std::move(image);
}

}  // namespace engine
