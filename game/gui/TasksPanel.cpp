/*
 * Draws the goal rows from TaskManager's counts and runs the sparkle that sees a met goal off.
 * UpdateTasks is the single place that rewrites the list: it runs at start, on a task change, a
 * language change and regained focus, and after the last sparkle. A row goes from open to
 * isTaskAnimate to isTaskFinished; UpdateTasks makes the first step and Update the second. Texts,
 * icons, effects and parents are parallel lists, tied together by the row index. A separate panel
 * keeps four resource counters in step with the player's stock.
 */
#include "game/gui/TasksPanel.h"

#include <string>

#include "engine/Application.h"
#include "game/core/AppTimer.h"
#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/TextFit.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/TaskManager.h"

namespace game {

namespace {

constexpr float kSparkleSpeed = 300.0f;  // units a second of interface time

// Gives null for an index past the end, so a scene with fewer icons or effects than rows simply
// goes without them. A negative index turns into a huge unsigned one and gives null too.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    const auto i = static_cast<std::size_t>(index);
    return i < list.size() ? list[i].Get() : nullptr;
}

std::string Goal(int type) {
    return LocalizationManager::GetLocalizedString(GameConsts::TaskToString(type));
}

}  // namespace

// Having more than the goal asks for counts as met and reads 0: with 5 wanted and 7 held, missing
// is -2 and the row ends in "(0)".
std::string TasksPanel::RowText(int type, int missing) {
    const int shown = missing > 0 ? missing : 0;
    if (missing > 0) return "^c620F" + Goal(type) + "^c00DF (" + std::to_string(shown) + ")";
    return "^c440F" + Goal(type) + " (" + std::to_string(shown) + ")";
}

void TasksPanel::Start() {
    tasksParent.clear();
    for (const auto& text : tasks) {
        engine::Transform* parent = text ? text->transform()->parent() : nullptr;
        // A text without a parent still adds a null entry, so that tasksParent keeps the same
        // indices as tasks.
        tasksParent.emplace_back(parent ? parent->gameObject() : nullptr);
    }
    isTaskAnimate.fill(false);
    isTaskFinished.fill(false);
    Subscribe(true);
    UpdateTasks();
}

void TasksPanel::OnDestroy() {
    Subscribe(false);
}

void TasksPanel::Subscribe(bool on) {
    // Makes repeated calls harmless: no handler is added twice, and an OnDestroy without an
    // earlier Start removes nothing.
    if (on == subscribed_) return;
    // The strings outlive the level scene: their subscription goes whatever else is gone.
    if (LocalizationManager* strings = LocalizationManager::I()) {
        if (on) {
            strings->OnLocalizationChanged.Add(this, &TasksPanel::UpdateTasks);
        } else {
            strings->OnLocalizationChanged.Remove(this, &TasksPanel::UpdateTasks);
        }
    }
    if (TaskManager::Inited()) {
        if (on) {
            TaskManager::I()->event_taskChanged.Add(this, &TasksPanel::UpdateTasks);
        } else {
            TaskManager::I()->event_taskChanged.Remove(this, &TasksPanel::UpdateTasks);
        }
    }
    // Back from another window, the rows are written afresh.
    if (on) {
        engine::Application::focusChanged().Add(this, &TasksPanel::OnFocusChanged);
    } else {
        engine::Application::focusChanged().Remove(this, &TasksPanel::OnFocusChanged);
    }
    subscribed_ = on;
}

void TasksPanel::OnFocusChanged(bool focused) {
    if (focused) UpdateTasks();
}

void TasksPanel::UpdateTasks() {
    if (!TaskManager::Inited()) return;
    const TaskManager& manager = *TaskManager::I();
    // Rows are handled in rising order because UpdateTaskPosition places each one from the
    // position and text of the row before it.
    for (int i = 0; i < kRows && i < TaskManager::maxNumTasks; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        engine::GameObject* row = At(tasksParent, i);
        toolkit::TextMesh* text = At(tasks, i);
        const int type = manager.taskType[slot];
        // Only Start clears isTaskFinished, so a goal that has left the list stays away even if
        // its count drops again.
        if (isTaskFinished[slot] || type == 0) {
            if (row) row->SetActive(false);
            continue;
        }
        if (row) row->SetActive(true);
        const int missing = manager.taskAmount[slot] - manager.taskHaveAmount[slot];
        taskTotalAmount = missing > 0 ? missing : 0;
        if (missing > 0) {
            if (text) text->SetText(RowText(type, missing));
        } else if (!isTaskAnimate[slot]) {
            if (toolkit::Sprite* icon = At(tasksIcons, i)) {
                if (taskIconsAtlas) {
                    icon->SetSprite(taskIconsAtlas, "task_solved");
                } else {
                    icon->SetSprite("task_solved");
                }
            }
            // Written before StartSparkle, which takes the sparkle's end point from the width of
            // this text.
            if (text) text->SetText(RowText(type, missing));
            isTaskAnimate[slot] = true;
            StartSparkle(i);
            if (AudioManager* audio = AudioManager::I()) {
                audio->PlaySound(AudioClipId::sound_task_completed, 0.0f);
            }
        }
        if (text) {
            // A name too long for the whole list shrinks to the list's width.
            FitText(*text, maxPosX - startTaskPos.x, text->fontSize() * 1.3f, 0.4f);
            // FitText leaves its own wrap width on the text; it is set back to 0 here, as a row is
            // a single line.
            text->SetWordWrapWidth(0.0f);
            text->Commit();
        }
        UpdateTaskPosition(i);
    }
}

// Places a row after the one before it, or at the start of the next line if it would pass maxPosX.
// With the default offsets, a row at x -720 with a text 300 wide puts the next at -720 + 300 + 80
// = -340. A row 200 wide that would begin at 700 ends at 900, beyond 800, so it goes to x -720 and
// 45 lower.
void TasksPanel::UpdateTaskPosition(int index) {
    engine::GameObject* row = At(tasksParent, index);
    if (!row) return;
    if (index == 0) {
        currTaskPos = startTaskPos;
        row->transform()->SetLocalPosition(currTaskPos);
        return;
    }
    engine::GameObject* previous = At(tasksParent, index - 1);
    toolkit::TextMesh* previousText = At(tasks, index - 1);
    toolkit::TextMesh* text = At(tasks, index);
    if (!previous || !previousText || !text) return;
    const float previousWidth = previousText->GetEstimatedBounds(previousText->text()).size().x;
    const float width = text->GetEstimatedBounds(text->text()).size().x;
    currTaskPos = previous->transform()->localPosition();
    currTaskPos.x += previousWidth;
    // A hidden row adds no gap. As Update has emptied a finished row's text, the next row moves
    // into its place.
    if (previous->activeSelf()) currTaskPos.x += offCol;
    if (currTaskPos.x + width > maxPosX) {
        currTaskPos.x = startTaskPos.x;
        currTaskPos.y += offRow;
    }
    row->transform()->SetLocalPosition(currTaskPos);
}

// The text's local position is used as the effect's own, so the two line up only if their parents
// share the same frame. Without a text the path has no length, and Update ends it within two
// frames.
void TasksPanel::StartSparkle(int index) {
    Sparkle& s = sparkles_[static_cast<std::size_t>(index)];
    toolkit::TextMesh* text = At(tasks, index);
    engine::GameObject* effect = At(tasksEndEffect, index);
    const engine::Vector3 start = text ? text->transform()->localPosition() : engine::Vector3{};
    const float width = text ? text->GetEstimatedBounds(text->text()).size().x : 0.0f;
    s.startX = start.x;
    s.endX = start.x + width;
    s.x = start.x;
    s.y = start.y;
    s.z = effect ? effect->transform()->localPosition().z : 0.0f;
    s.direction = 1.0f;
    s.playing = true;
    if (effect) {
        effect->SetActive(true);
        effect->transform()->SetLocalPosition({s.x, s.y, s.z});
    }
}

void TasksPanel::Update() {
    bool finishedOne = false;
    for (int i = 0; i < kRows; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!isTaskAnimate[slot]) continue;
        Sparkle& s = sparkles_[slot];
        engine::GameObject* effect = At(tasksEndEffect, i);
        if (s.playing) {
            // The sparkle runs to the end of the text and back, at interface speed. A text 300
            // wide takes about one second each way; the clamps below keep a long frame from
            // overshooting either end.
            s.x += s.direction * kSparkleSpeed * AppTimer::I()->guiDTime();
            if (s.direction > 0.0f && s.x >= s.endX) {
                s.x = s.endX;
                s.direction = -1.0f;
            } else if (s.direction < 0.0f && s.x <= s.startX) {
                s.x = s.startX;
                s.direction = 1.0f;
                s.playing = false;
            }
            if (effect) effect->transform()->SetLocalPosition({s.x, s.y, s.z});
            if (s.playing) continue;
        }
        // Reached once the sparkle is back at its start. The row is only marked and emptied here;
        // hiding it is left to UpdateTasks.
        if (effect) effect->SetActive(false);
        isTaskFinished[slot] = true;
        isTaskAnimate[slot] = false;
        if (toolkit::TextMesh* text = At(tasks, i)) {
            text->SetText("");
            text->Commit();
        }
        finishedOne = true;
    }
    if (!finishedOne) return;
    // The list is not redrawn from here while another row sparkles, so goals met together close up
    // in one go. A task change can still redraw it sooner.
    for (bool animating : isTaskAnimate) {
        if (animating) return;
    }
    UpdateTasks();
}

void ResourcesHavePanel::Start() {
    Player& player = Player::I();
    player.event_resourcesAmountChanged.Add(
        this, &ResourcesHavePanel::Handleevent_resourcesAmountChanged);
    subscribed_ = true;
    // The event reports changes only, so the first amounts are written by hand.
    Handleevent_resourcesAmountChanged(player.resourcesHave);
}

void ResourcesHavePanel::OnDestroy() {
    // Without an earlier Start there is nothing to remove, and Player is left alone.
    if (!subscribed_) return;
    Player::I().event_resourcesAmountChanged.Remove(
        this, &ResourcesHavePanel::Handleevent_resourcesAmountChanged);
    subscribed_ = false;
}

void ResourcesHavePanel::Handleevent_resourcesAmountChanged(const ResourcesAmount& obj) {
    const auto write = [](const engine::Ref<toolkit::TextMesh>& ref, int value) {
        if (toolkit::TextMesh* t = ref.Get()) {
            t->SetText(std::to_string(value));
            t->Commit();
        }
    };
    write(valueFood, obj.food());
    write(valueWood, obj.wood());
    write(valueStone, obj.stone());
    write(valueGem, obj.gem());
}

}  // namespace game
