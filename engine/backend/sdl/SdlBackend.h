// The real backend: an SDL2 window drawn through SDL_Renderer, SDL events as touches and keys.
// Only this folder and app/ include SDL headers.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

struct SdlOptions {
    std::string title = "Hamlet Builders";
    int width = 1366;
    int height = 768;
    bool fullscreen = false;
    bool vsync = true;
};

class SdlBackend : public Backend {
public:
    // Opens the window; on failure returns null and sets `error` to one line saying why.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string& error);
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

    struct Impl;

private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
