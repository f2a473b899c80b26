// The level's short-lived visuals. Every effect is an object made from one of the templates
// chosen by EffectType, carrying a component derived from EffectBase; the manager keeps the live
// ones, removes each once it has stopped, and says whether the level may finish now.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/presentation/PresentationTypes.h"

namespace game {

class EffectBase : public engine::Behaviour {
public:
    using EffectAction = engine::Event<EffectBase*>;

    EffectType effectType = EffectType::kEffect_LevelFinish;
    bool isPlaying = false;
    // Set by the first Play; kept for the callers that ask whether it ever ran.
    bool wasPlayed = false;
    // Set by Stop: only a stopped effect is removed, so one made to be played later stays in
    // its caller's hands until then.
    bool wasStopped = false;
    // Template data: an effect that must be over before the level's finish is shown.
    bool isCanFinishLevel = true;

    bool IsPlaying() const { return isPlaying; }
    bool IsCanFinishLevel() const { return isCanFinishLevel; }

    // Raises OnStartEffect, then plays.
    virtual void Play();
    // Raises OnFinishEffect, then stops. Once: a second Stop changes nothing, since callers act
    // on the finish (a product is credited when its flight lands).
    virtual void Stop();

    EffectAction OnStartEffect;
    EffectAction OnFinishEffect;

protected:
    // The base's start steps, for kinds whose own Play takes other arguments.
    void BeginPlay();
};

class EffectManager : public vhLocalSingletonBehaviour<EffectManager> {
public:
    static constexpr int kTypeCount = 16;

    // The templates' names by type, assigned in the scene; the template list is filled from
    // them once, in type order.
    std::string effectFinishLevel = "effectFinishLevel";
    std::string effectBuildingEnd = "effectBuildingEnd";
    std::string effectBuildingLevelUp = "effectBuildingLevelUp";
    std::string effectBuildingLoop = "effectBuildingLoop";
    std::string effectStoneDestruction = "effectStoneDestruction";
    std::string effectWoodDestruction = "effectWoodDestruction";
    std::string effectWorkSpark = "effectWorkSpark";
    std::string effectFallDownResource = "effectFallDownResource";
    std::string effectFlyUpResurces = "effectFlyUpResurces";
    std::string effectResourceGroup = "effectResourceGroup";
    std::string effectFarmGrow = "effectFarmGrow";
    std::string effectItemFly = "effectItemFly";
    std::string effectSeed = "effectSeed";
    std::string effectCommonMagic = "effectCommonMagic";
    std::string effectBoostAvailable = "effectBoostAvailable";
    std::string effectButterflies = "effectButterflies";

    // At the template's own place, without parent.
    EffectBase* CreateEffect(EffectType type, bool isAutoPlay);
    // Under parent (none: a root), keeping the template's world placement.
    EffectBase* CreateEffect(EffectType type, engine::GameObject* parent, bool isAutoPlay);
    // At worldPos, under parent.
    EffectBase* CreateEffect(EffectType type, engine::Vector3 worldPos, engine::GameObject* parent,
                             bool isAutoPlay);
    // No live effect forbids the finish.
    bool CanFinishLevel() const;

    // Every effect made, in order, by kind (kept for tests).
    std::vector<EffectType> createdEffects;
    std::vector<engine::Ref<EffectBase>> effectsList;

    void DoAwake() override;
    void DoDestroy() override;

protected:
    void Start() override;
    // Stopped effects are destroyed; those gone with their parent are let go.
    void Update() override;

private:
    void FillTemplates();
    EffectBase* Make(EffectType type, const engine::Vector3* worldPos, engine::GameObject* parent,
                     bool isAutoPlay);

    std::vector<std::string> templates_;
    bool ownsHandler_ = false;
};

}  // namespace game
