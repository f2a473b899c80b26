// A multi-stage quest object. Its stage decides whether some quest objects still close their
// path point; it carries the marks the chests leave on it (a repaired mechanism, the valves
// turned); of the stages' work only the artefact's hiding is here so far, the rest comes with the
// quest objects.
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
