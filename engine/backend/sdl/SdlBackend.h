// The real backend: an SDL2 window drawn through SDL_Renderer (atlas sprites, meshes, render
// targets), text through SDL_ttf, sound and music through SDL_mixer, SDL events as touches, keys,
// text and the pointer. Only this folder and app/ include SDL headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

struct SdlOptions {
    std::string title = "Hamlet Builders";
    int width = 1366;
    int height = 768;
    bool fullscreen = false;
    bool vsync = true;
    // The audio device opens with the window; off, or without a device, every sound plays
    // nothing.
    bool audio = true;
    // Above 0: every frame lasts this many seconds of engine time and frames are not paced, so a
    // scripted run plays the same whatever the machine's speed (and faster than real time).
    double fixedFrameTime = 0.0;
};

// A frame read back from the renderer: rows from the top, four bytes a pixel (r, g, b, a).
struct SdlImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at x, y from the top left; black outside the image.
    Color Pixel(int x, int y) const;
    // Writes a PNG file; false, with an error in the log, when it cannot.
    bool SavePng(const std::filesystem::path& path) const;
};

class SdlBackend : public Backend {
public:
    // Opens the window; on failure returns null and sets `error` to one line saying why.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string& error);
    // Draws into memory with the software renderer: no window and no display needed, no input
    // and no sound. Frames are not paced.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height, std::string& error);
    ~SdlBackend() override;

    double BeginFrame() override;
    double RealTime() const override;
    void PollInput(std::vector<InputEvent>& events) override;
    ScreenSize GetScreenSize() const override;
    void Present(const DrawList& list) override;
    TextMetrics MeasureText(std::string_view font, float size,
                            std::string_view text) const override;
    int PlaySound(const SoundRequest& request) override;
    void StopSound(int id) override;
    bool IsSoundPlaying(int id) const override;
    void SetSoundVolume(int id, float volume) override;
    void PauseSound(int id, bool paused) override;
    float ClipLength(std::string_view clip, bool music) override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    int CreateRenderTexture(int width, int height) override;
    void ReleaseRenderTexture(int id) override;
    // PNG pictures only, up to kMaxCursorSide pixels a side; any other leaves the system cursor.
    void SetCursorPicture(const std::filesystem::path& picture, int hotX, int hotY) override;
    static constexpr int kMaxCursorSide = 256;
    bool DecodesPicture(const std::filesystem::path& path) override;

    // The window's size in pixels when it is not full screen.
    void SetWindowSize(int width, int height);

    // The next frame presented is also read back, before it reaches the screen.
    void RequestCapture();
    // The frame last read back (empty before the first).
    const SdlImage& LastCapture() const;
    // Whether the audio device is open, and the clips the mixer has started, in order.
    bool AudioOpen() const;
    const std::vector<std::string>& PlayedClips() const;

    // The name of the SDL renderer in use ("software", "opengl", ...).
    std::string RendererName() const;
    // With the software renderer, plain sprites and texts are blitted straight into the surface
    // it draws to (on by default); off, everything goes through SDL_Renderer, as with any other
    // renderer.
    void SetDirectBlits(bool on);

    struct Impl;

private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
