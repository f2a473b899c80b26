// What the engine needs from the platform: a frame clock, input, drawing, text metrics and sound.
// The headless backend implements it for tests; the SDL one for the window.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Draw.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

struct InputEvent {
    // Pointer: the mouse moved (with or without a button held) to position. Focus: the window
    // gained (focused) or lost the keyboard focus.
    enum class Type { Touch, KeyDown, KeyUp, Text, Scroll, Quit, Pointer, Focus };
    Type type = Type::Touch;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  // screen pixels, origin at the lower left
    Key key = Key::Unknown;
    std::string text;
    float scroll = 0.0f;
    bool focused = true;
};

struct SoundRequest {
    std::string clip;  // name under content/Audio/, without extension
    float volume = 1.0f;
    bool loop = false;
    bool music = false;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Called first in every frame; returns the real seconds since the previous frame.
    virtual double BeginFrame() = 0;
    // Real seconds since the backend started; read at any time.
    virtual double RealTime() const = 0;
    // Appends what happened since the last call.
    virtual void PollInput(std::vector<InputEvent>& events) = 0;
    virtual ScreenSize GetScreenSize() const = 0;
    // The frame's sorted draw items, once per frame.
    virtual void Present(const DrawList& list) = 0;
    virtual TextMetrics MeasureText(std::string_view font, float size,
                                    std::string_view text) const = 0;
    // Returns an id for StopSound; 0 when nothing plays (a missing clip plays nothing).
    virtual int PlaySound(const SoundRequest& request) = 0;
    virtual void StopSound(int id) = 0;
    // Whether the sound of that id still plays; false for 0 and for ids that ended.
    virtual bool IsSoundPlaying(int id) const { return false; }
    virtual void SetSoundVolume(int id, float volume) {}
    virtual void PauseSound(int id, bool paused) {}
    // Seconds a clip lasts; 0 when it is unknown or missing.
    virtual float ClipLength(std::string_view clip, bool music) { return 0.0f; }

    // The window's full-screen mode; backends without a window keep the flag only.
    virtual bool IsFullScreen() const { return fullScreen_; }
    virtual void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

    // Textures cameras draw into. -1 when the backend has none to give.
    virtual int CreateRenderTexture(int width, int height) { return -1; }
    virtual void ReleaseRenderTexture(int id) {}

    // The mouse cursor: a picture file with its hot spot, or the system's own (empty path).
    // Backends without a pointer keep what was asked for only.
    virtual void SetCursorPicture(const std::filesystem::path& picture, int hotX, int hotY) {
        cursorPicture_ = picture;
    }
    const std::filesystem::path& cursorPicture() const { return cursorPicture_; }

    // Whether the picture file decodes; backends that draw nothing cannot tell and say yes.
    virtual bool DecodesPicture(const std::filesystem::path& path) { return true; }

private:
    bool fullScreen_ = false;
    std::filesystem::path cursorPicture_;
};

}  // namespace engine
