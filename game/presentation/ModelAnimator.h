// The animator of a model part (a fern, a bear, a figure in a building): the states of a figure
// animator plus named flags that the model's transitions read. Until model art is wired in it
// only keeps them, which the drawing side and the tests read.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/units/FigureAnimator.h"

namespace game {

class ModelAnimator : public FigureAnimator {
public:
    void SetBool(std::string_view name, bool value) { flags_[std::string(name)] = value; }
    // False for a flag never set.
    bool GetBool(std::string_view name) const {
        const auto found = flags_.find(std::string(name));
        return found != flags_.end() && found->second;
    }

private:
    std::map<std::string, bool> flags_;
};

}  // namespace game
