// Plays a figure's animation states by name at a speed, on engine time (it runs on through a
// pause of the game clock, which is why walkers freeze it themselves). Until figure art is wired
// in it keeps the state and the time into it, which the drawing side will read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace game {

class FigureAnimator : public engine::Behaviour {
public:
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

protected:
    void Update() override;

private:
    std::string state_;
    int fullPathHash_ = 0;
    float time_ = 0.0f;
    float speed_ = 1.0f;
};

}  // namespace game
