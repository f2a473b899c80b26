// Shared helpers of the engine tests: a recording behaviour and an engine fixture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessEngine.h"

namespace enginetest {

// Every hook a Probe sees, as "label:Hook", in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public engine::Behaviour {
public:
    std::string label;  // empty: the object's name
    bool recordUpdates = true;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTouchDown() override { Note("OnTouchDown"); }
    void OnTouchDrag() override { Note("OnTouchDrag"); }
    void OnTouchUp() override { Note("OnTouchUp"); }
    void OnTouchUpAsButton() override { Note("OnTouchUpAsButton"); }

    void Note(const std::string& hook) {
        const engine::GameObject* go = gameObject();
        Journal().push_back((label.empty() && go ? go->name() : label) + ":" + hook);
    }
};

// The journal's entries since the last call, and clears it.
inline std::vector<std::string> TakeJournal() {
    auto out = std::move(Journal());
    Journal().clear();
    return out;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Journal().clear(); }
    ~EngineTest() override { Journal().clear(); }
    engine::HeadlessEngine app{0.1};
};

}  // namespace enginetest
