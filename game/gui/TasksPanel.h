// The level's task list: a row per goal with what is still missing, wrapped into lines; a met goal
// shows its amount in the met colour, sparkles once along its text and leaves the list, and the
// rows behind it close up. The panel only shows what the task manager counts.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/data/ResourcesAmount.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"

namespace game {

class TasksPanel : public engine::Behaviour {
public:
    static constexpr int kRows = 6;

    std::shared_ptr<const toolkit::SpriteCollection> taskIconsAtlas;
    std::vector<engine::Ref<toolkit::TextMesh>> tasks;
    std::vector<engine::Ref<toolkit::Sprite>> tasksIcons;
    // The sparkle of each row, switched on while it runs.
    std::vector<engine::Ref<engine::GameObject>> tasksEndEffect;
    std::vector<engine::Ref<engine::GameObject>> tasksParent;
    std::array<bool, kRows> isTaskAnimate{};
    std::array<bool, kRows> isTaskFinished{};
    engine::Vector3 startTaskPos{-720.0f, 90.0f, 0.0f};
    engine::Vector3 currTaskPos;
    float offCol = 80.0f;
    float offRow = -45.0f;
    float maxPosX = 800.0f;
    int taskTotalAmount = 0;

    void UpdateTasks();
    void OnFocusChanged(bool focused);
    void UpdateTaskPosition(int index);
    // The row's text as it should read now ("" for a slot without a goal).
    static std::string RowText(int type, int missing);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Sparkle {
        float x = 0.0f, startX = 0.0f, endX = 0.0f, y = 0.0f, z = 0.0f;
        float direction = 1.0f;
        bool playing = false;
    };
    void StartSparkle(int index);
    void Subscribe(bool on);
    std::array<Sparkle, kRows> sparkles_{};
    bool subscribed_ = false;
};

// The four base-resource counters of the stock.
class ResourcesHavePanel : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> valueFood;
    engine::Ref<toolkit::TextMesh> valueWood;
    engine::Ref<toolkit::TextMesh> valueStone;
    engine::Ref<toolkit::TextMesh> valueGem;

    void Handleevent_resourcesAmountChanged(const ResourcesAmount& obj);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace game
