// A multi-stage quest object. Only its stage is here so far, which decides whether some quest
// objects still close their path point; the stages' work comes with the quest objects.
#pragma once

#include "game/objects/BaseMapObject.h"

namespace game {

class QuestObject : public BaseMapObject {
public:
    enum class State { stage1 = 1, stage2 = 2, stage3 = 3, stage4 = 4, stage5 = 5 };

    State state = State::stage1;
};

}  // namespace game
