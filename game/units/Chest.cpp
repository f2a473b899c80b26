/*
 * Turns taps into a catch and a payout, or sends an uncaught chest home. HandleOnClick counts the
 * taps and on the last one stops the walk and plays the dying animation, whose event comes through
 * ChestAnimationEvents to OnDead, where the resources are paid. Without a catch, the end of the
 * path leads to RunToSpawnPoint. The flags caught_ and paid_ keep the payout from repeating.
 */
#include "game/units/Chest.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/data/Player.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/EnemyManager.h"

namespace game {

void ChestAnimationEvents::OnAnimationEvent(const std::string& name) {
    if (name == "DeadEvent") DeadEvent();
}

void ChestAnimationEvents::DeadEvent() {
    if (Chest* chest = m_Target.Get()) chest->OnDead();
}

void Chest::Start() {
    if (!m_ChestSource) m_ChestSource = GetComponent<engine::AudioSource>();
    // The template gives the touch item after the walker was enabled.
    SubscribeTaps();
    EnemyWalker::Start();
    BeginPath();
    temp();
    // The chatter never stops; a looping clip keeps it going.
    if (engine::AudioSource* chatter = m_ChestSource.Get()) {
        chatter->loop = true;
        HandleOnSoundsVolumeChanged();
        if (!chatter->isPlaying()) chatter->Play();
    }
}

void Chest::OnDisable() {
    EnemyWalker::OnDisable();
    if (EnemyManager::Inited()) EnemyManager::I()->HandleEnemyDestroyed(this, false);
}

void Chest::HandleOnClick() {
    // A caught chest pays once: taps on the dying chest are not counted.
    if (caught_ || gone_) return;
    ++m_ClickCount;
    // An earlier blink still running would clear the flag early and cut the new one short.
    if (m_CurrentBlinkRoutine) StopRoutine(m_CurrentBlinkRoutine);
    m_CurrentBlinkRoutine = StartRoutine(BlinkRoutine());
    if (m_ClickCount >= static_cast<int>(m_DeadClickCount)) {
        caught_ = true;
        // The path routine is stopped before the run: left alive, it would see the run end and
        // start the next leg.
        StopPathRoutine();
        StopRun();
        PlayAnimation(ActionType::Act_None, kDeadTriggerName);
    } else {
        AudioManager::I()->PlaySound(AudioClipId::sound_chest_click);
    }
}

engine::Routine Chest::BlinkRoutine() {
    blink = true;
    co_await engine::NextFrame{};
    blink = false;
}

void Chest::OnDead() {
    if (paid_ || gone_) return;
    paid_ = true;
    AudioManager::I()->PlaySound(AudioClipId::sound_chest_die);
    ResourcesAmount spill;
    for (ResourceType slot : {ResourceType::Res_Food, ResourceType::Res_Gem,
                              ResourceType::Res_Stone, ResourceType::Res_Wood}) {
        // The upper bound is left out, so each slot gets 3 to 6 and the whole spill is 12 to 24.
        spill[slot] = engine::Random::Range(3, 7);
    }
    Player::I().AddResources(spill, this);
    gone_ = true;
    DeInit(true, 0.0f);
}

void Chest::RunToSpawnPoint() {
    if (gone_) return;
    StopPathRoutine();
    isRunPaused = false;
    if (engine::Behaviour* item = uiItem.Get(); item && item->gameObject() != gameObject()) {
        item->gameObject()->SetActive(false);
    }
    // The callback also runs when the route home cannot be walked, so the chest leaves in that
    // case too.
    StartRunToObject(
        [this] {
            gone_ = true;
            DeInit(true, 0.1f);
        },
        GetPathToPoint(SpawnPoint()), nullptr);
}

}  // namespace game
