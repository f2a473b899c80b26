/*
 * Makes level effects from named templates, keeps a list of the live ones and destroys those that
 * have stopped. Creation goes through Make, which turns the type into a template index, and Update
 * clears the list each frame. The start and stop steps shared by effects are here too, and the
 * flags they set decide when Update may remove an effect. While it lives, the manager also answers
 * the player's stock changes with a group of amounts.
 */
#include "game/presentation/EffectManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/data/Player.h"
#include "game/presentation/EffectTemplates.h"
#include "game/presentation/Effects.h"

namespace game {

void EffectBase::BeginPlay() {
    // Listeners run before the flags change, so during this event isPlaying still has its earlier
    // value. Clearing wasStopped lets a stopped effect play, and finish, again.
    OnStartEffect.Raise(this);
    isPlaying = true;
    wasPlayed = true;
    wasStopped = false;
}

void EffectBase::Play() {
    BeginPlay();
}

void EffectBase::Stop() {
    if (wasStopped) return;
    // Set before the event, so a listener that calls Stop again returns at once and the finish is
    // not raised twice. isPlaying falls only after the listeners, and Update waits for both flags.
    wasStopped = true;
    OnFinishEffect.Raise(this);
    isPlaying = false;
}

void EffectManager::DoAwake() {
    FillTemplates();
    // The stock's changes rise and fall over the level as amounts.
    Player::resourcesEffectHandler = [](const ResourcesAmount& amounts, const engine::Vector3& at,
                                        bool added) {
        // The manager is looked up at each call, not captured, so the handler holds no pointer
        // that could go stale. The group is made without autoplay because its own Play needs the
        // amounts and the place.
        EffectManager* effects = EffectManager::I();
        if (effects == nullptr) return;
        auto* group = dynamic_cast<EffectResourcesGroup*>(
            effects->CreateEffect(EffectType::kEffect_ResourceGroup, false));
        if (group == nullptr) return;
        group->Play(
            amounts, at,
            added ? EffectType::kEffect_FlyUpResurces : EffectType::kEffect_FallDownResource);
    };
    ownsHandler_ = true;
}

void EffectManager::DoDestroy() {
    if (ownsHandler_) Player::resourcesEffectHandler = nullptr;
    ownsHandler_ = false;
}

void EffectManager::Start() {
    FillTemplates();
}

void EffectManager::FillTemplates() {
    // Awake, Start and Make all come through here, and whichever is first does the work. Names
    // changed after that have no effect.
    if (!templates_.empty()) return;
    RegisterEffectTemplates();
    // The order must match the values of EffectType, since Make uses the type as an index into
    // this list.
    templates_ = {effectFinishLevel,   effectBuildingEnd,      effectBuildingLevelUp,
                  effectBuildingLoop,  effectStoneDestruction, effectWoodDestruction,
                  effectWorkSpark,     effectFallDownResource, effectFlyUpResurces,
                  effectResourceGroup, effectFarmGrow,         effectItemFly,
                  effectSeed,          effectCommonMagic,      effectBoostAvailable,
                  effectButterflies};
}

EffectBase* EffectManager::CreateEffect(EffectType type, bool isAutoPlay) {
    return Make(type, nullptr, nullptr, isAutoPlay);
}

EffectBase* EffectManager::CreateEffect(EffectType type, engine::GameObject* parent,
                                        bool isAutoPlay) {
    return Make(type, nullptr, parent, isAutoPlay);
}

EffectBase* EffectManager::CreateEffect(EffectType type, engine::Vector3 worldPos,
                                        engine::GameObject* parent, bool isAutoPlay) {
    return Make(type, &worldPos, parent, isAutoPlay);
}

EffectBase* EffectManager::Make(EffectType type, const engine::Vector3* worldPos,
                                engine::GameObject* parent, bool isAutoPlay) {
    FillTemplates();
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge index in the cast, so this one check covers both ends of the
    // range.
    if (index >= templates_.size()) {
        engine::Log::Error("EffectManager: no effect of type " + std::to_string(index));
        return nullptr;
    }
    engine::GameObject* go = worldPos ? engine::Instantiate(templates_[index], *worldPos)
                                      : engine::Instantiate(templates_[index]);
    if (go == nullptr) return nullptr;
    if (worldPos) go->transform()->SetEulerAngles({});
    EffectBase* effect = go->GetComponent<EffectBase>();
    if (effect == nullptr) {
        engine::Log::Error("EffectManager: template " + templates_[index] + " has no effect");
        // An object without an effect component could never enter the list, so Update would never
        // clear it away.
        engine::DestroyImmediate(go);
        return nullptr;
    }
    if (parent) go->transform()->SetParent(parent->transform(), true);
    effect->effectType = type;
    // Recorded only once nothing can fail any more, and before Play, so the effect is already
    // listed when its start event is raised.
    createdEffects.push_back(type);
    effectsList.emplace_back(effect);
    if (isAutoPlay) effect->Play();
    return effect;
}

bool EffectManager::CanFinishLevel() const {
    return std::all_of(effectsList.begin(), effectsList.end(), [](const auto& ref) {
        const EffectBase* e = ref.Get();
        return e == nullptr || e->IsCanFinishLevel();
    });
}

void EffectManager::Update() {
    // Walked by index: destroying an effect may stop others, which add nothing here.
    for (std::size_t i = 0; i < effectsList.size();) {
        EffectBase* effect = effectsList[i].Get();
        if (effect == nullptr) {
            // The index stays put after an erase, because the next entry has moved into this slot.
            effectsList.erase(effectsList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (effect->wasStopped && !effect->isPlaying) {
            effectsList.erase(effectsList.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Destroy(effect->gameObject());
            continue;
        }
        ++i;
    }
}

}  // namespace game
