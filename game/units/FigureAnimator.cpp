#include "game/units/FigureAnimator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

int FigureAnimator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds, which saved or compared hashes need.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void FigureAnimator::Play(std::string state, float time) {
    fullPathHash_ = StringToHash("Base Layer." + state);
    state_ = std::move(state);
    time_ = time;
}

const FigureAnimator::Clip* FigureAnimator::FindClip(const std::string& state) const {
    const auto found = clips_.find(state);
    return found == clips_.end() ? nullptr : &found->second;
}

float FigureAnimator::ClipLength(const std::string& state) const {
    const Clip* clip = FindClip(state);
    return clip ? clip->length : 0.0f;
}

void FigureAnimator::Update() {
    const float before = time_;
    time_ += engine::Time::deltaTime() * speed_;
    const Clip* clip = FindClip(state_);
    if (!clip || clip->events.empty() || time_ <= before) return;
    // The events passed in this frame, in clip order; a looping clip passes them once a round.
    // A handler that plays another state ends the run: the rest belongs to a clip no longer on.
    const std::string state = state_;
    const float length = clip->length > 0.0f ? clip->length : 1.0f;
    const int firstRound = clip->loop ? static_cast<int>(std::floor(before / length)) : 0;
    const int lastRound = clip->loop ? static_cast<int>(std::floor(time_ / length)) : 0;
    const std::vector<ClipEvent> events = clip->events;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const ClipEvent& e : events) {
            const float at = static_cast<float>(round) * length + e.time;
            if (at <= before || at > time_) continue;
            event_animation.Raise(e.name);
            if (state_ != state || time_ < before) return;
        }
    }
}

void AnimationEventRelay::OnEnable() {
    animator_ = gameObject()->GetComponent<FigureAnimator>();
    if (FigureAnimator* a = animator_.Get()) {
        a->event_animation.Add(this, &AnimationEventRelay::OnAnimationEvent);
    }
}

void AnimationEventRelay::OnDisable() {
    if (FigureAnimator* a = animator_.Get()) {
        a->event_animation.Remove(this, &AnimationEventRelay::OnAnimationEvent);
    }
    animator_ = nullptr;
}

}  // namespace game
