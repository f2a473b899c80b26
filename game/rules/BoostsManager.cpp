/*
 * Keeps the level's three boosts, each with a work timer and a cooldown timer that run down in
 * game time. LoadData builds the table, UseBoost starts both timers, and Update lowers them and
 * refills the cooldown when the work ends. The speed factors are worked out from the timers on
 * each call, so nothing has to be reset for them. Animation speeds and marks are instead pushed to
 * the units, so UpdateUnitsSpeed must run whenever a speed boost starts or stops.
 */
#include "game/rules/BoostsManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/objects/House.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using BT = BoostsManager::BoostType;

// None is left out, so Find and UseBoost have no entry for it.
constexpr std::array<BT, 3> kBoostOrder{BT::FreezeTime, BT::MovementSpeed, BT::WorkSpeed};

struct BoostTables {
    std::uint64_t run = 0;
    std::map<BT, float> workTime;
    std::map<BT, float> cooldownTime;
};

BoostTables& Tables() {
    static BoostTables tables;
    const std::uint64_t run = engine::Engine::RunId();
    // A new run id rebuilds the tables. The emptiness test covers a run whose id equals the
    // initial 0, which would otherwise read empty maps.
    if (tables.run != run || tables.workTime.empty()) {
        tables.run = run;
        const int freezeLevel = Player::I().resource3_level();
        // Level 3 gives 46 s and level 10 gives 60 s; a level outside 1 .. 10 gets the plain 40 s.
        const float freeze = freezeLevel >= 1 && freezeLevel <= 10
                                 ? 40.0f + 2.0f * static_cast<float>(freezeLevel)
                                 : 40.0f;
        tables.workTime = {
            {BT::FreezeTime, freeze}, {BT::MovementSpeed, 30.0f}, {BT::WorkSpeed, 30.0f}};
        tables.cooldownTime = {
            {BT::FreezeTime, 120.0f}, {BT::MovementSpeed, 30.0f}, {BT::WorkSpeed, 40.0f}};
    }
    return tables;
}

float Lookup(const std::map<BT, float>& table, BT type) {
    const auto found = table.find(type);
    // A type without an entry counts as 0 seconds.
    return found == table.end() ? 0.0f : found->second;
}

// The factor of a working speed boost by the player's resource level.
float SpeedByLevel(int level) {
    static constexpr std::array<float, 10> kByLevel{2.2f, 2.4f, 2.6f, 2.8f, 3.0f,
                                                    3.2f, 3.4f, 3.6f, 3.8f, 4.0f};
    // Level 4 reads index 3, which is 2.8. The range test guards the index.
    if (level >= 1 && level <= 10) return kByLevel[static_cast<std::size_t>(level - 1)];
    return 2.0f;
}

bool ChangesUnitSpeed(BT type) {
    return type == BT::MovementSpeed || type == BT::WorkSpeed;
}

}  // namespace

BoostsManager::Boost::Boost(BoostType boostType)
    : type(boostType),
      remainingCooldownTime(Lookup(BoostCooldownTime(), boostType)),
      remainingWorkTime(0.0f) {}

const std::map<BT, float>& BoostsManager::BoostWorkTime() {
    return Tables().workTime;
}

const std::map<BT, float>& BoostsManager::BoostCooldownTime() {
    return Tables().cooldownTime;
}

void BoostsManager::InitBoosts() {
    // Needed because emplace keeps an existing entry: without it the timers of the previous level
    // would live on.
    boosts.clear();
    for (BT type : kBoostOrder) boosts.emplace(type, Boost(type));
}

void BoostsManager::LoadData(const std::vector<int>& availableBoosts) {
    InitBoosts();
    for (auto& [type, boost] : boosts) {
        // Compared by number, so an unknown number in the list is ignored and a repeated one
        // changes nothing.
        boost.isAvailable = std::find(availableBoosts.begin(), availableBoosts.end(),
                                      static_cast<int>(type)) != availableBoosts.end();
    }
}

const BoostsManager::Boost* BoostsManager::Find(BoostType boostType) const {
    const auto found = boosts.find(boostType);
    return found == boosts.end() ? nullptr : &found->second;
}

bool BoostsManager::UseBoost(BoostType boostType) {
    const auto found = boosts.find(boostType);
    if (found == boosts.end()) {
        // The buttons only pass the three boosts, and only on a loaded level.
        engine::Log::Warning("No boost " + std::to_string(static_cast<int>(boostType)) +
                             " on this level");
        return false;
    }
    Boost& boost = found->second;
    if (!boost.isAvailable || !boost.isReadyToUse()) return false;
    // Both timers are set before the units are updated and the event is raised, so whoever asks
    // for a factor in response already sees the boost working.
    boost.remainingWorkTime = Lookup(BoostWorkTime(), boostType);
    boost.remainingCooldownTime = Lookup(BoostCooldownTime(), boostType);
    if (ChangesUnitSpeed(boostType)) UpdateUnitsSpeed();
    event_boostUsed.Raise(boostType);
    AudioClipId sound = AudioClipId::sound_bonus_freeze;
    if (boostType == BT::MovementSpeed) sound = AudioClipId::sound_bonus_speed;
    if (boostType == BT::WorkSpeed) sound = AudioClipId::sound_bonus_work;
    AudioManager::I()->PlaySound(sound, 0.0f);
    return true;
}

bool BoostsManager::IsWorking(BoostType boostType) const {
    const Boost* boost = Find(boostType);
    // With no entry, as before a level load, the boost counts as not working and the factors stay
    // 1.
    return boost && boost->isWorking();
}

float BoostsManager::MovementSpeedCoeff() const {
    if (!IsWorking(BT::MovementSpeed)) return 1.0f;
    // The level is read on each call, so unlike the freeze time this factor follows a change
    // during the run.
    return SpeedByLevel(Player::I().resource1_level());
}

float BoostsManager::WorkSpeedCoeff() const {
    if (!IsWorking(BT::WorkSpeed)) return 1.0f;
    return SpeedByLevel(Player::I().resource2_level());
}

float BoostsManager::getBufMovementSpeedCoeff(float speedDefault, int typeBonusLevel) {
    // Level 3 turns a speed of 2.0 into 2.6. Level 10 doubles it, and levels outside 1 .. 10 leave
    // it unchanged.
    if (typeBonusLevel >= 1 && typeBonusLevel <= 9) {
        return speedDefault * (1.0f + 0.1f * static_cast<float>(typeBonusLevel));
    }
    if (typeBonusLevel == 10) return speedDefault * 2.0f;
    return speedDefault;
}

void BoostsManager::UpdateUnitsSpeed() {
    ObjectsManager* registry = ObjectsManager::I();
    if (!registry) return;
    const bool fast = IsWorking(BT::MovementSpeed);
    for (const auto& houseRef : registry->housesList) {
        House* house = houseRef.Get();
        if (!house) continue;
        for (const auto& unitRef : house->workers) {
            Unit* unit = unitRef.Get();
            if (!unit) continue;
            if (FigureAnimator* anim = unit->animator.Get()) {
                // The speed depends on the state the animator is in now, so it is set for that
                // state. A unit without an animator still has its mark switched below.
                anim->SetSpeed(unit->GetAnimationSpeed(anim->CurrentStateFullPathHash()));
            }
            if (engine::GameObject* mark = unit->effect_speedBoost.Get()) mark->SetActive(fast);
        }
    }
}

void BoostsManager::Update() {
    if (boosts.empty()) return;
    const float dt = AppTimer::I()->gameDTime();
    for (auto& [type, boost] : boosts) {
        if (!boost.isWorking()) continue;
        // Stopped at 0, so a long frame leaves no negative rest.
        boost.remainingWorkTime = std::max(0.0f, boost.remainingWorkTime - dt);
        // True only in the frame in which the work runs out, because the test above skips the
        // boost from then on. The refill and the speed update therefore happen once per use.
        if (!boost.isWorking()) {
            // The cooldown ran during the work too; it starts again in full once work ends.
            boost.remainingCooldownTime = Lookup(BoostCooldownTime(), type);
            if (ChangesUnitSpeed(type)) UpdateUnitsSpeed();
        }
    }
    // A second pass, so a cooldown refilled above already loses this frame's step: 40 s with a
    // step of 0.02 stands at 39.98 afterwards. A movement boost is thus ready about 30 + 30 = 60 s
    // after firing. Boosts that are not available do not cool at all.
    for (auto& [type, boost] : boosts) {
        if (boost.isAvailable && (boost.remainingCooldownTime > 0.0f || boost.isWorking())) {
            boost.remainingCooldownTime = std::max(0.0f, boost.remainingCooldownTime - dt);
        }
    }
}

}  // namespace game
