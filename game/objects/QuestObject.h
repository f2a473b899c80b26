// A multi-stage quest object. Only its stage is here so far, which decides whether some quest
// objects still close their path point, and the marks the chests leave on it (a repaired
// mechanism, the valves turned); the stages' work comes with the quest objects.
#pragma once

#include "game/objects/BaseMapObject.h"

namespace game {

class QuestObject : public BaseMapObject {
public:
    enum class State { stage1 = 1, stage2 = 2, stage3 = 3, stage4 = 4, stage5 = 5 };

    State state = State::stage1;
    bool IsMechRestore = false;  // a mechanism or pipe chest has repaired it
    int countValve = 0;          // valves an opened pipe chest has turned
    int countOpenTables = 0;     // quest tables laid next to a gap

    void SetState(State newState) { state = newState; }
    // One stage on; the last stays.
    void SetNextState() {
        if (state != State::stage5) SetState(static_cast<State>(static_cast<int>(state) + 1));
    }
    void RestoreMech() { IsMechRestore = true; }
    void AddValve() { ++countValve; }
};

}  // namespace game
