// A map object's work shown as a cycle of parts, each a group of sprite clips that start
// together after the part's own delay. One pass through the parts is a repetition; after each
// one the next product appears. Around the cycle, things are switched on and off: some while it
// plays, some while one part plays. Frame events of the clips show the running repetition's
// product early or restart a named particle system. Delays run on the game clock, so a paused
// level holds them; the clips play at the engine's pace.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "toolkit/SpriteAnimation.h"

namespace game {

// A scene object (activated), a particle system (played) or a component (enabled); one that is
// gone is left alone.
struct SwitchableThing {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Behaviour> component;

    static SwitchableThing Of(engine::GameObject* go) { return {go, {}, {}}; }
    static SwitchableThing Of(engine::ParticleSystem* p) { return {{}, p, {}}; }
    static SwitchableThing Of(engine::Behaviour* b) { return {{}, {}, b}; }
    void Switch(bool on) const;
};

struct BuildingAnimationCyclePart {
    struct ObjectEnabledByTrigger {
        std::string name;  // the frame-event text it answers
        int info_int = 0;
        SwitchableThing obj;
    };

    float delay = 0.0f;  // game seconds between the part's Play and its start
    std::vector<engine::Ref<toolkit::SpriteAnimator>> anims;
    // Played by the clip name at the same index when the animator has it, else their default.
    std::vector<engine::Ref<toolkit::SpriteAnimator>> legacyAnims;
    std::vector<std::string> legacyAnims_clips;
    std::vector<SwitchableThing> objectsToEnable;
    std::vector<ObjectEnabledByTrigger> objectsToEnableByTriggers;
    engine::Event<BuildingAnimationCyclePart*> event_finished;
    engine::Event<BuildingAnimationCyclePart*> event_animEvent;
    bool isStarted = false;

    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    void Play();
    // Switches the part's things off and resets it, a start still waiting included.
    void Stop();

    // Run by the animation each frame: the wait for the start and the finish check.
    void Step(float gameDelta);

private:
    void Begin();
    bool AnythingPlays() const;
    void OnFrameEvent(toolkit::SpriteAnimator* animator, const toolkit::SpriteAnimationClip* clip,
                      int frame);
    void StopListening();

    bool isPlaying = false;
    float startIn_ = 0.0f;
    std::vector<std::pair<engine::Ref<toolkit::SpriteAnimator>, engine::SubscriptionId>> listening_;
    // Clips of `anims` made to play once, kept while they play.
    std::vector<toolkit::SpriteAnimationClip> onceClips_;
};

class BuildingAnimation : public engine::Behaviour {
public:
    std::vector<SwitchableThing> objectsToEnable;
    std::vector<SwitchableThing> objectsToDisable;
    std::vector<SwitchableThing> objectsToEnableAfterRepeat;
    std::vector<BuildingAnimationCyclePart> cycleParts;
    engine::Event<BuildingAnimation*> event_finished;
    int repeatCount = -1;          // repetitions after which it stops itself; see EndsByItself
    float delayBeforeStop = 0.0f;  // game seconds between Stop and the stop
    int playedCount = 0;           // repetitions completed since the last Play
    bool isPlaying = false;

    // Whether the animation stops after a number of repetitions. The map objects let it end a
    // unit's work only then; a count of 0 or -1 repeats without end.
    bool EndsByItself() const { return repeatCount > 0; }

    void Play();
    // Stops after delayBeforeStop seconds of game time (at once without a delay). A stop
    // already pending stays the only one.
    void Stop();
    void StopImmediately();
    bool StopPending() const { return stopIn_ >= 0.0f; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPartFinished(int index);
    void OnPartAnimEvent();
    void Subscribe();
    void Unsubscribe();
    void RevealProduct();

    float stopIn_ = -1.0f;
    std::vector<std::pair<engine::SubscriptionId, engine::SubscriptionId>> subscriptions_;
};

}  // namespace game
