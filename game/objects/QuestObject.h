// A multi-stage quest object. Its stage decides whether some quest objects still close their
// path point; of the stages' work only the artefact's hiding is here so far, the rest comes with
// the quest objects.
#pragma once

#include "game/objects/BaseMapObject.h"

namespace game {

class QuestObject : public BaseMapObject {
public:
    enum class State { stage1 = 1, stage2 = 2, stage3 = 3, stage4 = 4, stage5 = 5 };

    // An artefact starts hidden and untouchable, with the picture of its slot; the artefacts
    // manager shows it.
    void Init(ObjectType objType) override;

    State state = State::stage1;
};

}  // namespace game
