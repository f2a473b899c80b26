// The SDL backend's inner state, shared by its sources only.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"

namespace engine {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the offscreen target, when there is no window
    Uint32 subsystems = 0;           // what SDL_InitSubSystem gave us, to give back
    Uint64 start = 0;
    Uint64 last = 0;
    bool vsync = true;
    double fixedFrameTime = 0.0;
    bool mouseDown = false;
    SDL_Cursor* cursor = nullptr;  // the game's own; null while the system cursor shows
    int frame = 0;

    // ---- drawing (SdlDraw.cpp) ----
    struct Texture {
        SDL_Texture* texture = nullptr;  // null: it did not load (logged once)
        int width = 0;
        int height = 0;
        // The picture's pixels, kept by the software renderer for direct blits.
        SDL_Surface* image = nullptr;
        // Render targets: every pixel is opaque (the last clear was an opaque colour, and
        // blending onto opaque pixels keeps them so), so showing it needs no blending.
        bool opaque = false;
    };
    // A sprite or text cut out, coloured or flipped once, for the software renderer to blit
    // run-length encoded: transparent runs are skipped and opaque runs copied, which is many
    // times faster than blending every pixel.
    struct BlitEntry {
        SDL_Surface* surface = nullptr;
        int lastUsed = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastUsed = 0;
    };
    std::unordered_map<std::string, Texture> textures;
    std::vector<Texture> renderTargets;  // by id; released ones are null
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> missingFonts;
    std::unordered_map<std::string, TextEntry> texts;
    std::set<std::string> reportedSprites;
    std::unordered_map<std::string, BlitEntry> blits;
    bool software = false;          // the renderer draws into a surface in memory
    bool directBlits = true;        // that surface may be blitted into between renderer calls
    SDL_Surface* direct = nullptr;  // during a pass: the surface blits go to, or null
    bool ttf = false;
    bool captureNext = false;
    SdlImage capture;

    void InitDrawing();
    void ReleaseDrawing();
    void Draw(const DrawList& list);
    void DrawItemTo(const DrawItem& item, float height);
    void DrawPlaceholder(const DrawItem& item, const SDL_FRect& rect);
    void DrawText(const DrawItem& item, const SDL_FRect& rect);
    bool BlitSprite(const DrawItem& item, const Texture& t, const SDL_Rect& src,
                    const SDL_FRect& rect);
    bool BlitText(const DrawItem& item, const SDL_FRect& rect, int pixels);
    void BlitTo(SDL_Surface* s, int x, int y);
    SDL_Surface* ScreenSurface();
    void Capture();
    const Texture* TextureFor(const DrawItem& item);
    TTF_Font* Font(std::string_view name, int pixels);
    TextEntry* TextTexture(std::string_view font, int pixels, const std::string& text, int wrap);
    void TrimTexts();
    void TrimBlits();
    void Filter(const ColorMatrix& matrix, int width, int height);
    SDL_Texture* filterTexture = nullptr;  // the filtered picture on its way back
    int filterWidth = 0;
    int filterHeight = 0;
    bool filterFailed = false;  // reported once
    TextMetrics Measure(std::string_view font, float size, std::string_view text);

    // ---- sound (SdlAudio.cpp) ----
    bool audioWanted = true;
    bool audioTried = false;
    bool audioOpen = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // null: no such clip (logged once)
    std::vector<int> channelOwner;                       // the sound id playing on each channel
    int nextSoundId = 0;
    std::vector<std::string> played;  // clips the mixer started, in order

    bool OpenAudio();
    void CloseAudio();
    int Play(const SoundRequest& request);
    void Stop(int id);
    bool Playing(int id) const;
    void Volume(int id, float volume);
    void Pause(int id, bool paused);
    float Length(const std::string& clip, bool music);
    Mix_Chunk* Chunk(const std::string& clip);

    ~Impl();

    double Seconds(Uint64 ticks) const {
        return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    int OutputHeight() const;
    // Window coordinates (origin top left, logical pixels) to engine screen pixels (origin
    // lower left, output pixels), which differ on high-density displays.
    Vector2 ToScreen(int x, int y) const;
};

// 0..1 to 0..255.
inline Uint8 Channel(float v) {
    return static_cast<Uint8>((v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v) * 255.0f + 0.5f);
}

}  // namespace engine
