// Stand-in effects: objects that play until stopped and are then destroyed.
#include "game/presentation/EffectManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/presentation/EffectItemFly.h"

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
    // A product's flight lands on its own; the other stand-ins play until stopped.
    EffectBase* effect = type == EffectType::kEffect_ItemFly
                             ? static_cast<EffectBase*>(go->AddComponent<EffectItemFly>())
                             : go->AddComponent<EffectBase>();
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
