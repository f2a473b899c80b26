/*
 * Takes the cub from its hold to its exit. Start places it, sets the hold and then starts the
 * inherited path routine, which waits while isRunPaused is set; Update renews that pause until
 * IsHeld() turns false. At the end of the path OnPathEnd either leaves the level through DeInit or
 * starts Reunion as a routine of its own.
 */
#include "game/units/BearSmall.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/Player.h"
#include "game/objects/QuestObject.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/TaskManager.h"

namespace game {

namespace {

QuestObject* FindMother() {
    for (QuestObject* quest : engine::FindObjectsOfType<QuestObject>()) {
        if (quest->objectType == ObjectType::Obj_uniqobjquest_q3) return quest;
    }
    return nullptr;
}

void SetChildActive(engine::Transform* parent, int index, bool on) {
    if (parent && index < parent->childCount())
        parent->GetChild(index)->gameObject()->SetActive(on);
}

}  // namespace

void BearSmall::Start() {
    // The base Start clears isRunPaused, so the hold is set after this call, and before temp()
    // starts the routine that reads it.
    EnemyWalker::Start();
    BeginPath();
    if (Player::I().CurrentLevel() == kCagedFigureLevel) inCage = true;
    // Held from the first step of its walk until released.
    isRunPaused = IsHeld();
    temp();
    SpotOnModel();
}

void BearSmall::Update() {
    if (IsHeld()) isRunPaused = true;
    // The counter passes 100 on the 101st update, so the model's second child is checked, and
    // switched back on if needed, once in 101 updates.
    if (++spamDelay > 100) {
        spamDelay = 0;
        if (engine::Transform* model = modelTransfrom.Get(); model && model->childCount() > 1) {
            engine::GameObject* second = model->GetChild(1)->gameObject();
            if (!second->activeSelf()) second->SetActive(true);
        }
    }
}

void BearSmall::OnPathEnd() {
    walkOver_ = true;
    if (Player::I().CurrentLevel() == kCagedFigureLevel) {
        DeInit(true, 0.0f);
        return;
    }
    QuestObject* mother = FindMother();
    if (!mother) {
        engine::Log::Warning(name() + " finds no mother at the end of its path");
        PlayStanding();
        return;
    }
    for (int k = 0; k < 4; ++k) mother->SetNextState();
    mother->ChekIsComplited();
    QuestObjectB = mother;
    StartRoutine(Reunion(mother));
}

// The waits add up to 4.18 seconds. The mother is held by Ref and fetched again after them, as she
// may be gone by then.
engine::Routine BearSmall::Reunion(engine::Ref<QuestObject> mother) {
    PlayAnimation(ActionType::Act_None, "IsBearMom");
    co_await engine::WaitSeconds(1.44f);
    if (TaskManager::Inited()) {
        TaskManager::I()->CheckIfTasksCompleted();
        TaskManager::I()->TaskSpecial(ObjectType::Obj_uniqobjquest_q3);
    }
    co_await engine::WaitSeconds(2.44f);
    if (engine::Transform* model = modelTransfrom.Get())
        model->SetLocalPosition({5.3f, -12.0f, 0.0f});
    co_await engine::WaitSeconds(0.3f);
    if (QuestObject* mom = mother.Get()) SetChildActive(mom->transform(), 1, false);
    reunionOver_ = true;
    // Gone from the scene, it is gone from its point too.
    LeavePathPoint();
    gameObject()->SetActive(false);
}

// Works once: a second call returns false and changes nothing. The delay passed in is ignored and
// 2 goes to the base instead, while the cub is hidden at once.
bool BearSmall::DeInit(bool destroy, float) {
    if (gone_) return false;
    gone_ = true;
    StopPathRoutine();
    const bool scheduled = BaseObject::DeInit(destroy, 2.0f);
    if (EnemyManager::Inited()) EnemyManager::I()->HandleEnemyDestroyed(this, false);
    gameObject()->SetActive(false);
    return scheduled;
}

}  // namespace game
