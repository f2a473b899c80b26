// Stand-in effects: objects that play until stopped and are then destroyed.
#include "game/presentation/EffectManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void EffectBase::Stop() {
    if (!isPlaying) return;
    isPlaying = false;
    OnFinishEffect.Raise(this);
}

EffectBase* EffectManager::CreateEffect(EffectType type, bool isAutoPlay) {
    return CreateEffect(type, engine::Vector3{}, nullptr, isAutoPlay);
}

EffectBase* EffectManager::CreateEffect(EffectType type, engine::Vector3 worldPos,
                                        engine::GameObject* parent, bool isAutoPlay) {
    engine::GameObject* go = engine::GameObject::Create("effect");
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetPosition(worldPos);
    auto* effect = go->AddComponent<EffectBase>();
    effect->effectType = type;
    createdEffects.push_back(type);
    effectsList.emplace_back(effect);
    if (isAutoPlay) effect->Play();
    return effect;
}

void EffectManager::Update() {
    std::erase_if(effectsList, [](const engine::Ref<EffectBase>& e) {
        EffectBase* effect = e.Get();
        if (!effect) return true;
        if (effect->isPlaying || !effect->wasPlayed) return false;
        engine::Destroy(effect->gameObject());
        return true;
    });
}

}  // namespace game
