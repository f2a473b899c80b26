// The level's effect factory. For now an effect is an empty scene object that records its kind and
// plays until stopped; the looks come with the effects work.
#pragma once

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
    EffectType effectType = EffectType::kEffect_LevelFinish;
    bool isPlaying = false;
    bool wasPlayed = false;

    virtual void Play() {
        isPlaying = true;
        wasPlayed = true;
    }
    // Stops the effect and raises OnFinishEffect once.
    virtual void Stop();

    engine::Event<EffectBase*> OnFinishEffect;
};

class EffectManager : public vhLocalSingletonBehaviour<EffectManager> {
public:
    EffectBase* CreateEffect(EffectType type, bool isAutoPlay);
    EffectBase* CreateEffect(EffectType type, engine::Vector3 worldPos, engine::GameObject* parent,
                             bool isAutoPlay);

    // Every effect made, in order, by kind (kept for tests).
    std::vector<EffectType> createdEffects;
    std::vector<engine::Ref<EffectBase>> effectsList;

protected:
    // Effects that stopped are destroyed at the next step.
    void Update() override;
};

}  // namespace game
