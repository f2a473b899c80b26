/*
 * Runs a building's work animation as a chain of parts driven by events. The animation's Update
 * steps its parts with game time; a part waits out its delay, starts its clips, polls them until
 * none plays, then raises its finish event. The animation listens to that event and either plays
 * the next part or, after the last one, counts a repetition, reveals a product and starts over or
 * stops. Callbacks capture the addresses of the animation and its parts, so the list of parts must
 * not be resized or moved while they are subscribed.
 */
#include "game/presentation/BuildingAnimation.h"

#include <algorithm>

#include "game/core/AppTimer.h"

namespace game {

// The first target that still exists wins, in the order object, particles, component; the others
// are then not touched.
void SwitchableThing::Switch(bool on) const {
    if (engine::GameObject* go = object.Get()) {
        go->SetActive(on);
    } else if (engine::ParticleSystem* p = particles.Get()) {
        on ? p->Play() : p->Stop();
    } else if (engine::Behaviour* b = component.Get()) {
        b->SetEnabled(on);
    }
}

namespace {

void SwitchAll(const std::vector<SwitchableThing>& things, bool on) {
    for (const SwitchableThing& t : things) t.Switch(on);
}

}  // namespace

// ---- BuildingAnimationCyclePart ----

void BuildingAnimationCyclePart::Play() {
    isPlaying = true;
    isStarted = false;
    startIn_ = delay;
}

// Raises no finish event, so the animation can reset its parts without advancing the cycle. The
// animators themselves are not stopped, only no longer listened to.
void BuildingAnimationCyclePart::Stop() {
    SwitchAll(objectsToEnable, false);
    isPlaying = false;
    isStarted = false;
    StopListening();
}

void BuildingAnimationCyclePart::Step(float gameDelta) {
    if (!isPlaying) return;
    if (!isStarted) {
        startIn_ -= gameDelta;
        // With a delay of 0.5 and frames of 0.2 the wait runs 0.3, 0.1, -0.1, so the part begins
        // on the third step. The finish check waits for the step after that.
        if (startIn_ <= 0.0f) Begin();
        return;
    }
    if (AnythingPlays()) return;
    // Stop must come before the event: in a cycle of one part the handler plays this same part
    // again, and a later Stop would cancel that.
    Stop();
    event_finished.Raise(this);
}

void BuildingAnimationCyclePart::Begin() {
    isStarted = true;
    StopListening();
    onceClips_.clear();
    // The animators are handed pointers into this vector, so it must not reallocate while it
    // fills.
    onceClips_.reserve(anims.size());
    for (const auto& ref : anims) {
        toolkit::SpriteAnimator* animator = ref.Get();
        if (!animator) continue;
        const engine::SubscriptionId id = animator->AnimationEventTriggered.Add(
            [this](toolkit::SpriteAnimator* a, const toolkit::SpriteAnimationClip* c, int f) {
                OnFrameEvent(a, c, f);
            });
        listening_.emplace_back(ref, id);
        const toolkit::SpriteAnimationClip* clip = animator->DefaultClip();
        if (!clip) continue;
        onceClips_.push_back(*clip);
        // A looping clip would never let the part finish. The mode is changed on a copy, which
        // leaves the library's clip as it was.
        onceClips_.back().wrapMode = toolkit::SpriteAnimationClip::WrapMode::Once;
        animator->Play(&onceClips_.back());
    }
    for (std::size_t i = 0; i < legacyAnims.size(); ++i) {
        toolkit::SpriteAnimator* animator = legacyAnims[i].Get();
        if (!animator) continue;
        // A list of names shorter than the list of animators is allowed; the animators left over
        // play their default clip.
        const std::string* name = i < legacyAnims_clips.size() ? &legacyAnims_clips[i] : nullptr;
        const auto& library = animator->library();
        if (name && !name->empty() && library && library->GetClipByName(*name)) {
            animator->Play(*name);
        } else {
            animator->Play();
        }
    }
    SwitchAll(objectsToEnable, true);
}

bool BuildingAnimationCyclePart::AnythingPlays() const {
    const auto plays = [](const engine::Ref<toolkit::SpriteAnimator>& ref) {
        const toolkit::SpriteAnimator* a = ref.Get();
        return a && a->IsPlaying();
    };
    return std::any_of(anims.begin(), anims.end(), plays) ||
           std::any_of(legacyAnims.begin(), legacyAnims.end(), plays);
}

void BuildingAnimationCyclePart::OnFrameEvent(toolkit::SpriteAnimator*,
                                              const toolkit::SpriteAnimationClip* clip, int frame) {
    if (!clip || frame < 0 || frame >= static_cast<int>(clip->frames.size())) return;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventInfo;
    // A frame event without text announces the product. One with text goes to the first trigger of
    // that name, and only its particle system is used.
    if (text.empty()) {
        event_animEvent.Raise(this);
        return;
    }
    for (const ObjectEnabledByTrigger& trigger : objectsToEnableByTriggers) {
        if (trigger.name != text) continue;
        if (engine::ParticleSystem* p = trigger.obj.particles.Get()) {
            p->Stop();
            p->Play();
        }
        return;
    }
}

void BuildingAnimationCyclePart::StopListening() {
    for (auto& [ref, id] : listening_) {
        if (toolkit::SpriteAnimator* a = ref.Get()) a->AnimationEventTriggered.Remove(id);
    }
    listening_.clear();
}

// ---- BuildingAnimation ----

void BuildingAnimation::Play() {
    // A stop still pending belongs to the run before; this one plays on.
    stopIn_ = -1.0f;
    SwitchAll(objectsToEnable, true);
    SwitchAll(objectsToDisable, false);
    playedCount = 0;
    isPlaying = true;
    Subscribe();
    // Every part is reset so that a replay begins at the first part, even when a later one was
    // running.
    for (BuildingAnimationCyclePart& part : cycleParts) part.Stop();
    if (!cycleParts.empty()) cycleParts.front().Play();
}

void BuildingAnimation::Stop() {
    if (StopPending()) return;
    if (delayBeforeStop <= 0.0f) {
        StopImmediately();
        return;
    }
    stopIn_ = delayBeforeStop;
}

void BuildingAnimation::StopImmediately() {
    stopIn_ = -1.0f;
    SwitchAll(objectsToEnable, false);
    SwitchAll(objectsToDisable, true);
    SwitchAll(objectsToEnableAfterRepeat, false);
    for (BuildingAnimationCyclePart& part : cycleParts) part.Stop();
    Unsubscribe();
    isPlaying = false;
    // Raised last, so a handler sees a fully stopped animation and may call Play again.
    event_finished.Raise(this);
}

void BuildingAnimation::Subscribe() {
    // Once per run, however often Play is called before the stop.
    if (!subscriptions_.empty()) return;
    for (std::size_t i = 0; i < cycleParts.size(); ++i) {
        const int index = static_cast<int>(i);
        const engine::SubscriptionId finished = cycleParts[i].event_finished.Add(
            [this, index](BuildingAnimationCyclePart*) { OnPartFinished(index); });
        const engine::SubscriptionId event = cycleParts[i].event_animEvent.Add(
            [this](BuildingAnimationCyclePart*) { OnPartAnimEvent(); });
        subscriptions_.emplace_back(finished, event);
    }
}

void BuildingAnimation::Unsubscribe() {
    for (std::size_t i = 0; i < subscriptions_.size() && i < cycleParts.size(); ++i) {
        cycleParts[i].event_finished.Remove(subscriptions_[i].first);
        cycleParts[i].event_animEvent.Remove(subscriptions_[i].second);
    }
    subscriptions_.clear();
}

void BuildingAnimation::RevealProduct() {
    // The number of completed repetitions is the index of the running repetition's product. A
    // frame event may reveal it early and the end of the pass then switches it on again;
    // repetitions beyond the list reveal nothing.
    if (playedCount >= 0 && playedCount < static_cast<int>(objectsToEnableAfterRepeat.size())) {
        objectsToEnableAfterRepeat[static_cast<std::size_t>(playedCount)].Switch(true);
    }
}

void BuildingAnimation::OnPartAnimEvent() {
    RevealProduct();
}

void BuildingAnimation::OnPartFinished(int index) {
    int next = index + 1;
    if (next >= static_cast<int>(cycleParts.size())) {
        RevealProduct();
        // Counted after the reveal, since the reveal reads the old count. With three parts, index
        // 2 gives next 3, which ends the pass; with a repeatCount of 2 the first pass raises the
        // count to 1 and wraps to part 0, and the second raises it to 2 and stops.
        ++playedCount;
        if (EndsByItself() && playedCount >= repeatCount) {
            Stop();
            // Returns without starting a part, so the cycle rests during a delayed stop that it
            // asked for itself.
            return;
        }
        next = 0;
    }
    cycleParts[static_cast<std::size_t>(next)].Play();
}

// A pending stop is counted down before the parts are stepped, and parts keep running until it
// falls due. A part started by the finish of an earlier one is stepped in the same frame; the
// first part, after a wrap in a longer cycle, waits for the next.
void BuildingAnimation::Update() {
    const float dt = AppTimer::I()->gameDTime();
    if (StopPending()) {
        stopIn_ -= dt;
        if (stopIn_ <= 0.0f) {
            StopImmediately();
            return;
        }
    }
    // By index: a part's finish may play the next part or stop them all.
    for (std::size_t i = 0; i < cycleParts.size(); ++i) cycleParts[i].Step(dt);
}

void BuildingAnimation::OnDestroy() {
    // Removes the listeners on the animators, which may outlive this component and would otherwise
    // call into destroyed parts.
    for (BuildingAnimationCyclePart& part : cycleParts) part.Stop();
    Unsubscribe();
}

}  // namespace game
