// The level's boosts: the player fires one from its button, it works for a while, then cools down
// before it can be fired again, both on game time. Units and buildings read the speed factors.
#pragma once

#include <map>
#include <vector>

#include "engine/Event.h"
#include "game/core/Singletons.h"

namespace game {

class BoostsManager : public vhLocalSingletonBehaviour<BoostsManager> {
public:
    // Numbered as in a level record's available boosts.
    enum class BoostType { None = 0, FreezeTime = 1, MovementSpeed = 2, WorkSpeed = 3 };

    class Boost {
    public:
        BoostType type = BoostType::None;
        bool isAvailable = false;
        float remainingCooldownTime = 0.0f;  // seconds of game time
        float remainingWorkTime = 0.0f;      // seconds of game time

        Boost() = default;
        // A new boost starts cooling with its full cooldown, so nothing fires at a level's start.
        explicit Boost(BoostType boostType);

        float RemainingCooldownTime() const { return remainingCooldownTime; }
        void SetRemainingCooldownTime(float value) { remainingCooldownTime = value; }
        bool isWorking() const { return isAvailable && remainingWorkTime > 0.0f; }
        bool isReadyToUse() const {
            return isAvailable && remainingCooldownTime <= 0.0f && !(remainingWorkTime > 0.0f);
        }
    };

    // Filled the first time they are read in an engine run (the game has one run per process),
    // so the freeze time follows the resource level of the profile selected then and keeps it.
    static const std::map<BoostType, float>& BoostWorkTime();
    static const std::map<BoostType, float>& BoostCooldownTime();

    // The running level's boosts; empty before the first level load.
    std::map<BoostType, Boost> boosts;
    engine::Event<BoostType> event_boostUsed;

    // Every boost cools from its full cooldown; a boost is available when the list names it.
    void LoadData(const std::vector<int>& availableBoosts);
    // False, changing nothing, unless the boost is available and ready.
    bool UseBoost(BoostType boostType);

    // 1 unless the boost works; then by the player's resource level, 2 outside 1 .. 10.
    float MovementSpeedCoeff() const;
    float WorkSpeedCoeff() const;
    // Nothing in the game calls it; kept for the boost levels' own speed rule.
    static float getBufMovementSpeedCoeff(float speedDefault, int typeBonusLevel);
    // The animation speeds of every house's units, and their speed-boost marks.
    void UpdateUnitsSpeed();

    // The boost of that type, or null before a level load or for None.
    const Boost* Find(BoostType boostType) const;

protected:
    void Update() override;

private:
    void InitBoosts();
    bool IsWorking(BoostType boostType) const;
};

}  // namespace game
