/*
 * Plays clips of frames on a sprite. Begin sets up a clip and shows its first frame; after that
 * each Update turns elapsed time into frames, and Advance walks them one at a time, asking FrameAt
 * which frame a step means, showing it and raising its event. Event handlers may call Play or Stop
 * in the middle of this, so playCount_ changes with both, and the code that raised an event
 * compares it before going on. Clips are held by shared handles, so one stays alive while it
 * plays.
 */
#include "toolkit/SpriteAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "toolkit/Sprite.h"

namespace toolkit {

// ---- SpriteAnimationClip ----

float SpriteAnimationClip::Duration() const {
    return fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f;
}

int SpriteAnimationClip::FrameAt(float frameTime, bool& completed) const {
    completed = false;
    const long n = static_cast<long>(frames.size());
    if (n == 0) return -1;
    const long f = frameTime > 0.0f ? static_cast<long>(std::floor(frameTime)) : 0;
    switch (wrapMode) {
        case WrapMode::Loop:
            return static_cast<int>(f % n);
        case WrapMode::LoopSection: {
            // The clamp keeps n - start at 1 or more, so the remainder below is defined. With 5
            // frames and loopStart 2, step 7 gives 2 + 5 % 3 = 4.
            const long start = std::clamp<long>(loopStart, 0, n - 1);
            if (f < n) return static_cast<int>(f);
            return static_cast<int>(start + (f - start) % (n - start));
        }
        case WrapMode::Once:
            // The last frame gets its full time before the end: with 4 frames, step 3 shows frame
            // 3 and step 4 completes.
            if (f >= n) {
                completed = true;
                return static_cast<int>(n - 1);
            }
            return static_cast<int>(f);
        case WrapMode::PingPong: {
            // One frame would make the period 0.
            if (n == 1) return 0;
            // The two end frames are not doubled: 4 frames have a period of 6 and run 0, 1, 2, 3,
            // 2, 1.
            const long period = 2 * n - 2;
            const long k = f % period;
            return static_cast<int>(k < n ? k : period - k);
        }
        case WrapMode::Single:
            completed = true;
            return 0;
    }
    return 0;
}

// ---- SpriteAnimationLibrary ----

namespace {
std::map<std::string, std::shared_ptr<const SpriteAnimationLibrary>, std::less<>>& Registry() {
    // Created on first use, so registering works even during the start-up of other static objects.
    // std::less<> lets Find search by string_view without building a string.
    static std::map<std::string, std::shared_ptr<const SpriteAnimationLibrary>, std::less<>> r;
    return r;
}
}  // namespace

void SpriteAnimationLibrary::Register(std::shared_ptr<const SpriteAnimationLibrary> library) {
    // std::move only casts here; the handle is emptied inside the assignment, after the name has
    // been read. A library of the same name is replaced, while handles already given out keep the
    // old one alive.
    if (library) Registry()[library->name()] = std::move(library);
}

std::shared_ptr<const SpriteAnimationLibrary> SpriteAnimationLibrary::Find(std::string_view name) {
    const auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    engine::Log::Error("Sprite animation library \"" + std::string(name) + "\" is not known");
    return nullptr;
}

void SpriteAnimationLibrary::ClearRegistry() {
    Registry().clear();
}

int SpriteAnimationLibrary::AddClip(SpriteAnimationClip clip) {
    if (GetClipIdByName(clip.name) >= 0) {
        engine::Log::Warning("Sprite animation library \"" + name_ + "\" has clip \"" + clip.name +
                             "\" twice; the first one stays");
        return -1;
    }
    clips_.push_back(std::make_shared<const SpriteAnimationClip>(std::move(clip)));
    // The id is the clip's index, and clips are only appended, so ids stay valid.
    return ClipCount() - 1;
}

int SpriteAnimationLibrary::GetClipIdByName(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

const SpriteAnimationClip* SpriteAnimationLibrary::GetClipById(int id) const {
    // Accepts any id, so the -1 of a failed name lookup comes out as null.
    return id >= 0 && id < ClipCount() ? clips_[static_cast<std::size_t>(id)].get() : nullptr;
}

const SpriteAnimationClip* SpriteAnimationLibrary::GetClipByName(std::string_view name) const {
    return GetClipById(GetClipIdByName(name));
}

std::shared_ptr<const SpriteAnimationClip> SpriteAnimationLibrary::Share(
    const SpriteAnimationClip* clip) const {
    for (const auto& c : clips_) {
        // Compares addresses, not names: a copy of a held clip is not found.
        if (c.get() == clip) return c;
    }
    return nullptr;
}

// ---- SpriteAnimator ----

void SpriteAnimator::SetLibrary(std::shared_ptr<const SpriteAnimationLibrary> library) {
    library_ = std::move(library);
}

const SpriteAnimationClip* SpriteAnimator::DefaultClip() const {
    return library_ ? library_->GetClipById(defaultClipId_) : nullptr;
}

void SpriteAnimator::Start() {
    // A clip started before Start ran is left playing.
    if (playAutomatically && !playing_) Play();
}

void SpriteAnimator::Play() {
    Play(DefaultClip());
}

void SpriteAnimator::Play(std::string_view clipName) {
    const SpriteAnimationClip* clip = library_ ? library_->GetClipByName(clipName) : nullptr;
    if (!clip) {
        engine::Log::Error("SpriteAnimator on \"" +
                           (gameObject() ? gameObject()->name() : std::string()) +
                           "\": no clip named \"" + std::string(clipName) + "\"");
        return;
    }
    Play(clip);
}

void SpriteAnimator::Play(const SpriteAnimationClip* clip) {
    Begin(clip, 0.0f, true);
}

void SpriteAnimator::PlayFromTime(std::string_view clipName, float clipStartTime) {
    const SpriteAnimationClip* clip = library_ ? library_->GetClipByName(clipName) : nullptr;
    if (!clip) {
        Play(clipName);  // logs the unknown name
        return;
    }
    PlayFromTime(clip, clipStartTime);
}

void SpriteAnimator::PlayFromTime(const SpriteAnimationClip* clip, float clipStartTime) {
    if (!clip) return;
    // Uses the clip's own rate because Begin resets fps_ to it: 0.5 seconds at 30 fps start at
    // frame time 15.
    Begin(clip, std::max(0.0f, clipStartTime) * clip->fps, false);
}

void SpriteAnimator::Stop() {
    playing_ = false;
    // Lets a Stop made inside an event handler end the walk that raised the event.
    ++playCount_;
}

bool SpriteAnimator::IsPlaying(std::string_view clipName) const {
    return playing_ && clip_ && clip_->name == clipName;
}

float SpriteAnimator::ClipTimeSeconds() const {
    return fps_ > 0.0f ? frameTime_ / fps_ : 0.0f;
}

void SpriteAnimator::SetClipFps(float fps) {
    // Keep the time in seconds where it is.
    const float seconds = ClipTimeSeconds();
    fps_ = std::max(0.0f, fps);
    // Frame time 15 at 30 fps is 0.5 seconds; at 60 fps that becomes 30.
    frameTime_ = seconds * fps_;
}

void SpriteAnimator::SetFrame(int frame, bool triggerEvent) {
    if (!clip_ || frame < 0 || frame >= static_cast<int>(clip_->frames.size())) return;
    // Play goes on from this frame, since Advance counts from frameTime_.
    frameTime_ = static_cast<float>(frame);
    Show(frame);
    if (triggerEvent) RaiseFrameEvent(frame);
}

void SpriteAnimator::Show(int frame) {
    // Recorded even when there is no sprite to change, so CurrentFrame follows the clip anyway.
    frame_ = frame;
    if (!clip_ || frame < 0 || frame >= static_cast<int>(clip_->frames.size())) return;
    Sprite* sprite = GetComponent<Sprite>();
    if (!sprite) return;
    const SpriteAnimationFrame& f = clip_->frames[static_cast<std::size_t>(frame)];
    if (f.collection && f.collection != sprite->collection()) {
        sprite->SetSprite(f.collection, f.spriteName);
    } else if (f.spriteName != sprite->spriteName()) {
        sprite->SetSprite(f.spriteName);
    }
}

bool SpriteAnimator::RaiseFrameEvent(int frame) {
    if (!clip_ || frame < 0 || frame >= static_cast<int>(clip_->frames.size())) return true;
    if (!clip_->frames[static_cast<std::size_t>(frame)].triggerEvent) return true;
    const std::uint64_t before = playCount_;
    const auto clip = clip_;  // a handler may play another clip
    AnimationEventTriggered.Raise(this, clip.get(), frame);
    // False tells the caller that a handler played or stopped something and that clip_ may be
    // another clip now.
    return playCount_ == before;
}

void SpriteAnimator::Complete() {
    // Cleared before the event, so a clip started by a handler is not switched off afterwards.
    playing_ = false;
    const auto clip = clip_;
    AnimationCompleted.Raise(this, clip.get());
}

void SpriteAnimator::Begin(const SpriteAnimationClip* clip, float startFrameTime, bool raiseFirst) {
    if (!clip) return;
    // A clip from the library is shared; one from elsewhere is copied, so the caller need not keep
    // it alive. After the assignment only clip_ is used, because replacing the old handle may have
    // freed the argument.
    auto shared = library_ ? library_->Share(clip) : nullptr;
    clip_ = shared ? shared : std::make_shared<const SpriteAnimationClip>(*clip);
    ++playCount_;
    fps_ = clip_->fps;
    frameTime_ = startFrameTime;
    playing_ = true;
    paused_ = false;
    bool completed = false;
    const int frame = clip_->FrameAt(frameTime_, completed);
    Show(frame);
    // If a handler took over, completing now would end its clip instead of this one.
    if (raiseFirst && !RaiseFrameEvent(frame)) return;
    // Reached by a Single clip at once, and by a Once clip started at or past its end.
    if (completed) Complete();
}

void SpriteAnimator::Advance(float frames) {
    if (!clip_ || frames <= 0.0f) return;
    const float from = frameTime_;
    frameTime_ += frames;
    // Steps start after the frame already shown: from 2.4 to 5.1 they are 3, 4 and 5, so a slow
    // update still raises the events between.
    const long first = static_cast<long>(std::floor(from)) + 1;
    const long last = static_cast<long>(std::floor(frameTime_));
    // A long stall does not replay many passes: events of at most two passes are raised.
    const long limit = 2 * static_cast<long>(clip_->frames.size()) + 2;
    const std::uint64_t playing = playCount_;
    // With 4 frames the limit is 10, so a looping clip that jumps from 0 to 100 runs only steps 90
    // to 100.
    for (long step = std::max(first, last - limit); step <= last; ++step) {
        bool completed = false;
        const int frame = clip_->FrameAt(static_cast<float>(step), completed);
        // No frame event here: a Once clip reached its last frame one step earlier.
        if (completed) {
            Show(frame);
            Complete();
            return;
        }
        Show(frame);
        // The remaining steps belong to the clip that was playing before the handler ran.
        if (!RaiseFrameEvent(frame) || playCount_ != playing) return;
    }
}

void SpriteAnimator::Update() {
    if (!playing_ || paused_ || !clip_) return;
    // At 30 fps an update of 1/60 second adds half a frame, so every second update shows a new
    // one.
    Advance(engine::Time::deltaTime() * fps_);
}

}  // namespace toolkit
