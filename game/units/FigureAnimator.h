// Plays a figure's animation states by name at a speed, on engine time (it runs on through a
// pause of the game clock, which is why walkers freeze it themselves). Until figure art is wired
// in it keeps the state and the time into it, which the drawing side will read. A state may have
// a clip: its length, whether it loops, and the named events its frames call (a fireman's water
// throw, a wizard's cast), raised as the state's time passes them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class FigureAnimator : public engine::Behaviour {
public:
    struct ClipEvent {
        float time = 0.0f;  // seconds of state time from the clip's start; above 0
        std::string name;
    };
    struct Clip {
        float length = 1.0f;  // seconds of state time
        bool loop = false;
        std::vector<ClipEvent> events;
    };

    // The hash that names a state ("Base Layer." + state name for a full path).
    static int StringToHash(std::string_view name);

    // Starts the state at the given time into it (seconds of state time).
    void Play(std::string state, float time = 0.0f);
    const std::string& CurrentState() const { return state_; }
    // The hash of the current state's full path, "Base Layer." + its name.
    int CurrentStateFullPathHash() const { return fullPathHash_; }
    float CurrentTime() const { return time_; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetClip(const std::string& state, Clip clip) { clips_[state] = std::move(clip); }
    const Clip* FindClip(const std::string& state) const;
    // The clip's length in seconds of state time; 0 for a state without a clip.
    float ClipLength(const std::string& state) const;

    // An event of the playing clip, by name; a handler may play another state.
    engine::Event<const std::string&> event_animation;

protected:
    void Update() override;

private:
    std::string state_;
    int fullPathHash_ = 0;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    std::map<std::string, Clip> clips_;
};

// A relay on a figure's model: the events of the model's animator reach the figure through it,
// each by its name.
class AnimationEventRelay : public engine::Behaviour {
protected:
    virtual void OnAnimationEvent(const std::string& name) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<FigureAnimator> animator_;
};

}  // namespace game
