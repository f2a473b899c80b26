// Sprite animations: clips of sprite frames played at a frame rate with a wrap mode, frames that
// carry event texts, libraries of clips by name, and the animator that plays them on the sprite
// of its object. Clips run on engine time (a paused level does not stop them; the game freezes
// its figures itself).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "toolkit/SpriteCollection.h"

namespace toolkit {

class Sprite;

struct SpriteAnimationFrame {
    // Null: the frame shows a sprite of the animated sprite's own collection.
    std::shared_ptr<const SpriteCollection> collection;
    std::string spriteName;
    // Reaching this frame raises the animator's event with these values.
    bool triggerEvent = false;
    std::string eventInfo;
    int eventInt = 0;
    float eventFloat = 0.0f;
};

struct SpriteAnimationClip {
    enum class WrapMode {
        Loop,         // 0, 1, .. n-1, 0, 1, ..
        LoopSection,  // 0 .. n-1 once, then loopStart .. n-1 again and again
        Once,         // 0 .. n-1, then it completes and holds the last frame
        PingPong,     // 0 .. n-1 .. 1, 0 .. and so on
        Single,       // frame 0, and it completes at once
    };

    std::string name;
    std::vector<SpriteAnimationFrame> frames;
    float fps = 30.0f;
    int loopStart = 0;
    WrapMode wrapMode = WrapMode::Loop;

    // Seconds of one pass through the frames (0 without frames or frame rate).
    float Duration() const;
    // The frame shown after `frameTime` frames of play (frame time = seconds x fps), and
    // whether the clip has completed by then; a clip without frames shows -1.
    int FrameAt(float frameTime, bool& completed) const;
};

class SpriteAnimationLibrary {
public:
    explicit SpriteAnimationLibrary(std::string name) : name_(std::move(name)) {}

    // Libraries registered in code, by name; Find logs an unknown name and gives null.
    static void Register(std::shared_ptr<const SpriteAnimationLibrary> library);
    static std::shared_ptr<const SpriteAnimationLibrary> Find(std::string_view name);
    static void ClearRegistry();

    const std::string& name() const { return name_; }
    // The clip's id; a second clip of the same name is refused (-1 and a warning).
    int AddClip(SpriteAnimationClip clip);
    int GetClipIdByName(std::string_view name) const;  // -1 when missing
    const SpriteAnimationClip* GetClipById(int id) const;
    const SpriteAnimationClip* GetClipByName(std::string_view name) const;
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    // The library's own handle of a clip it holds (null for a clip it does not hold).
    std::shared_ptr<const SpriteAnimationClip> Share(const SpriteAnimationClip* clip) const;

private:
    std::string name_;
    // Clips stay where they are when more are added: animators point at them.
    std::vector<std::shared_ptr<const SpriteAnimationClip>> clips_;
};

class SpriteAnimator : public engine::Behaviour {
public:
    const std::shared_ptr<const SpriteAnimationLibrary>& library() const { return library_; }
    void SetLibrary(std::shared_ptr<const SpriteAnimationLibrary> library);
    // The clip Play() and playAutomatically use; -1 for none.
    int defaultClipId() const { return defaultClipId_; }
    void SetDefaultClipId(int id) { defaultClipId_ = id; }
    const SpriteAnimationClip* DefaultClip() const;
    // Plays the default clip when the animator starts.
    bool playAutomatically = false;

    void Play();
    // An unknown name is logged and plays nothing.
    void Play(std::string_view clipName);
    void Play(const SpriteAnimationClip* clip);
    // From a time into the clip (seconds), as after that long of play; no events are raised
    // for the frames skipped.
    void PlayFromTime(std::string_view clipName, float clipStartTime);
    void PlayFromTime(const SpriteAnimationClip* clip, float clipStartTime);
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool Paused() const { return paused_; }

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clipName) const;
    const SpriteAnimationClip* CurrentClip() const { return clip_.get(); }
    // Seconds played of the current clip.
    float ClipTimeSeconds() const;
    int CurrentFrame() const { return frame_; }
    // Shows that frame of the current clip at once; with triggerEvent its event is raised.
    void SetFrame(int frame, bool triggerEvent = false);
    // Frame rate of the current clip for this animator (the clip's own until set).
    float ClipFps() const { return fps_; }
    void SetClipFps(float fps);

    // A frame with an event was reached: the animator, the clip and the frame's index.
    engine::Event<SpriteAnimator*, const SpriteAnimationClip*, int> AnimationEventTriggered;
    // The clip completed (Once at its end, Single at once); handlers may play another clip.
    engine::Event<SpriteAnimator*, const SpriteAnimationClip*> AnimationCompleted;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int frame);
    void Begin(const SpriteAnimationClip* clip, float startFrameTime, bool raiseFirst);
    // Raises the frame's event when it has one; false when a handler played something else.
    bool RaiseFrameEvent(int frame);
    void Complete();
    void Advance(float frames);

    std::shared_ptr<const SpriteAnimationLibrary> library_;
    int defaultClipId_ = 0;
    std::shared_ptr<const SpriteAnimationClip> clip_;
    float frameTime_ = 0.0f;  // frames played of the current clip
    float fps_ = 0.0f;
    int frame_ = -1;
    bool playing_ = false;
    bool paused_ = false;
    std::uint64_t playCount_ = 0;  // changes with every Play, so handlers that play are seen
};

}  // namespace toolkit
