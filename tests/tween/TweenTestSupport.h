// Shared pieces of the tween tests: an engine stepping whole quarter seconds, objects to move,
// and a component with a colour.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"

namespace tweentest {

// Anything with the toolkit's colour accessors; fades reach it without knowing its class.
class Tint : public engine::Component {
public:
    engine::Color color() const { return color_; }
    void SetColor(engine::Color c) {
        color_ = c;
        ++sets;
    }
    int sets = 0;

private:
    engine::Color color_{0.2f, 0.4f, 0.6f, 1.0f};
};

// Quarter-second frames add up exactly, so positions can be compared exactly.
class TweenTest : public ::testing::Test {
protected:
    engine::HeadlessEngine app{0.25};

    static engine::Transform* MakeObject(const std::string& name = "Thing",
                                         engine::Vector3 at = {}) {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    // What happened, in order.
    std::vector<std::string> log;
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace tweentest
