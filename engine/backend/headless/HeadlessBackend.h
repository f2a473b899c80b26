// The backend of tests and servers: no window. The caller sets the frame time and injects
// touches and keys; what is drawn and played is recorded for assertions; text is measured with
// a fixed advance per character.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    // Each character advances this much of the font size; a line is one font size high.
    static constexpr float kAdvance = 0.5f;

    void SetFrameTime(double seconds) { frameTime_ = seconds < 0.0 ? 0.0 : seconds; }
    double frameTime() const { return frameTime_; }
    void SetScreenSize(int width, int height) { screen_ = {width, height}; }

    // Input for the next frame(s). Positions are screen pixels with the origin at the lower left.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    void TouchDown(Vector2 position, int fingerId = 0);
    void TouchMove(Vector2 position, int fingerId = 0);
    void TouchUp(Vector2 position, int fingerId = 0);
    // Down and up: the engine shows them in two successive frames.
    void Tap(Vector2 position, int fingerId = 0);
    void InjectKey(Key key, bool down);
    void InjectFocus(bool focused);
    void PressKey(Key key);
    void InjectText(std::string text);
    void InjectScroll(float steps);
    // The mouse moved there (hover); touches are separate.
    void MovePointer(Vector2 position);
    void RequestQuit();

    // What the last frame drew, and how many frames presented.
    const DrawList& lastDrawList() const { return lastDrawList_; }
    int presentCount() const { return presentCount_; }
    const std::vector<SoundRequest>& playedSounds() const { return played_; }
    const std::vector<int>& stoppedSounds() const { return stopped_; }
    // Sounds play until stopped: there are no clip lengths here.
    void ClearSounds() {
        played_.clear();
        stopped_.clear();
        playing_.clear();
        paused_.clear();
        volumes_.clear();
    }
    struct VolumeChange {
        int id = 0;
        float volume = 0.0f;
    };
    const std::vector<VolumeChange>& volumeChanges() const { return volumes_; }
    // Sizes of the render textures made, by id; a released one reads 0 x 0.
    const std::vector<ScreenSize>& renderTextures() const { return renderTextures_; }

    double BeginFrame() override;
    double RealTime() const override { return realTime_; }
    void PollInput(std::vector<InputEvent>& events) override;
    ScreenSize GetScreenSize() const override { return screen_; }
    void Present(const DrawList& list) override;
    TextMetrics MeasureText(std::string_view font, float size,
                            std::string_view text) const override;
    int PlaySound(const SoundRequest& request) override;
    void StopSound(int id) override;
    bool IsSoundPlaying(int id) const override;
    void SetSoundVolume(int id, float volume) override;
    void PauseSound(int id, bool paused) override;
    float ClipLength(std::string_view clip, bool music) override;
    // Clip lengths for ClipLength to report (there are no files here).
    void SetClipLength(std::string clip, float seconds) { lengths_[std::move(clip)] = seconds; }
    bool IsSoundPaused(int id) const;
    int CreateRenderTexture(int width, int height) override;
    void ReleaseRenderTexture(int id) override;

private:
    double frameTime_ = 1.0 / 60.0;
    double realTime_ = 0.0;
    ScreenSize screen_{1024, 768};
    std::vector<InputEvent> pending_;
    DrawList lastDrawList_;
    int presentCount_ = 0;
    std::vector<SoundRequest> played_;
    std::vector<int> stopped_;
    std::vector<int> playing_;
    std::vector<int> paused_;
    std::map<std::string, float, std::less<>> lengths_;
    std::vector<VolumeChange> volumes_;
    std::vector<ScreenSize> renderTextures_;
    int nextSoundId_ = 0;
};

}  // namespace engine
