/*
 * Builds a level's scenery from its records and, separately, dresses the background from the
 * player's current level. LoadData instantiates the template for a record and passes the kind to
 * AnimatedEnvObject::Init, which sets the still sprite through the base class, then looks for a
 * companion and schedules its start. That lookup goes through the manager's singleton, so the
 * manager must exist before pieces are initialised. LoadData only appends to objectsList; ClearAll
 * destroys the listed pieces and empties it.
 */
#include "game/presentation/EnvironmentManager.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/data/EnumNames.h"
#include "game/data/Player.h"
#include "game/presentation/DecorAnimators.h"

namespace game {

namespace {

constexpr float kMaxStartDelay = 5.0f;

}  // namespace

// ---- scenery pieces ----

std::string BaseEnvObject::GetSpriteName(EnvironmentType objType) {
    std::string name = ToString(objType);
    // Repeats until no marker is left, wherever it stands in the name: "Env_fountain_1" becomes
    // "fountain_1".
    for (std::size_t at; (at = name.find("Env_")) != std::string::npos;) name.erase(at, 4);
    return name;
}

// The kind is stored even when there is no sprite to show it. Env_None only disables the sprite
// and leaves its picture; a later Init with another kind enables it again.
void BaseEnvObject::Init(EnvironmentType objType) {
    objectType = objType;
    toolkit::Sprite* sprite = spriteEnvObject.Get();
    if (sprite == nullptr) return;
    const bool shown = objType != EnvironmentType::Env_None;
    if (shown) {
        if (objectsEnvAtlas) {
            sprite->SetSprite(objectsEnvAtlas, GetSpriteName(objType));
        } else {
            sprite->SetSprite(GetSpriteName(objType));
        }
    }
    sprite->SetEnabled(shown);
}

void AnimatedEnvObject::Init(EnvironmentType objType) {
    BaseEnvObject::Init(objType);
    if (!EnvironmentManager::Inited()) return;
    // The companion of exactly this kind: "fountain_1_Animated" is not the companion of
    // "fountain_1" and "fountain_10" alike.
    const std::string wanted = GetSpriteName(objType) + "_Animated";
    const auto& templates = EnvironmentManager::I()->AnimatedEnvironmentObjects;
    bool found = false;
    for (const std::string& name : templates) found = found || name == wanted;
    // The name must be both listed by the manager and registered as a template; otherwise the
    // piece simply stays still.
    if (!found || !engine::Templates::IsRegistered(wanted)) return;
    engine::GameObject* companion = engine::Instantiate(wanted, engine::Vector3{});
    if (companion == nullptr) return;
    companion->transform()->SetParent(transform(), true);
    companion->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // What moves stays out of the pre-rendered ground, and so does the still piece it takes over
    // from: both are drawn live.
    companion->SetLayer(kLiveLayer);
    gameObject()->SetLayer(kLiveLayer);
    goWithAnim = companion;
    // A companion that animates frames replaces the still sprite, unless it has too few frames
    // to animate: then the still sprite is all there is to see.
    const auto* fader = companion->GetComponent<DecorAssetAnimator>();
    const auto* frames = companion->GetComponent<toolkit::SpriteAnimator>();
    // A DecorAssetAnimator takes precedence over a SpriteAnimator. It is initialised here only if
    // it is not yet, and a failed Init keeps the still sprite visible.
    const bool animates = fader
                              ? fader->IsInited() || const_cast<DecorAssetAnimator*>(fader)->Init()
                              : frames != nullptr;
    if (animates) {
        if (toolkit::Sprite* own = spriteEnvObject.Get()) own->SetEnabled(false);
    }
    // The random delay keeps equal pieces from moving in step. It is scheduled even when no frames
    // animate, because the companion may still have a wiggle to play.
    Invoke(engine::Random::Range(0.0f, kMaxStartDelay), [this] { PlayAfterDelay(); });
}

void AnimatedEnvObject::PlayAfterDelay() {
    engine::GameObject* companion = goWithAnim.Get();
    // The companion may have been destroyed during the delay, so it is looked up again through the
    // reference.
    if (companion == nullptr) return;
    if (auto* fader = companion->GetComponent<DecorAssetAnimator>()) {
        fader->Play();
    } else if (auto* frames = companion->GetComponent<toolkit::SpriteAnimator>()) {
        frames->Play();
    }
    // The wiggle is independent of the frame animation and can run alongside either animator.
    if (auto* wiggle = companion->GetComponent<DecorAssetWiggleAnimator>()) wiggle->Play();
}

// ---- the manager ----

void EnvironmentManager::LoadData(const std::vector<LDEnvObject>& env_objects) {
    if (envObjectTemplate.empty() || !engine::Templates::IsRegistered(envObjectTemplate)) return;
    // Depth is relative to the manager's own z: a record at pos_y 1000 lies 0.1 further along z
    // than one at 0.
    const float z = transform()->position().z;
    for (const LDEnvObject& record : env_objects) {
        // A piece placed higher on the map is drawn behind the ones below it.
        const engine::Vector3 at{record.pos_x, record.pos_y, z + record.pos_y * 0.0001f};
        engine::GameObject* go = engine::Instantiate(envObjectTemplate, at);
        if (go == nullptr) continue;
        go->transform()->SetParent(transform(), true);
        auto* piece = go->GetComponent<AnimatedEnvObject>();
        if (piece == nullptr) continue;
        piece->SetObjectID(record.id);
        piece->Init(static_cast<EnvironmentType>(record.type));
        objectsList.emplace_back(piece);
    }
}

void EnvironmentManager::ClearAll() {
    for (const auto& ref : objectsList) {
        // References whose piece is already gone yield null and are skipped.
        if (BaseEnvObject* piece = ref.Get()) engine::DestroyImmediate(piece->gameObject());
    }
    objectsList.clear();
}

// ---- background ----

Background::Band Background::BandOf(int level) {
    // The upper bounds are inclusive: level 13 is still in the first band and 14 starts the
    // second. Levels below 1 fall into the first band, those above 49 into the last.
    if (level <= 13) return {"ground_1", "background_1", 0};
    if (level <= 25) return {"ground_2", "background_2", 2};
    if (level <= 37) return {"ground_3", "background_3", 3};
    if (level <= 49) return {"ground_4", "background_4", 3};
    return {"ground_5", "background_5", 4};
}

void Background::Start() {
    const int level = Player::I().CurrentLevel();
    const Band band = BandOf(level);
    std::string ground = band.ground;
    // Only the first band has a substitute picture, used when the atlas lacks "ground_1". Without
    // an atlas the name is passed on unchanged.
    if (level <= 13 && backAtlas && backAtlas->GetSpriteIdByName(ground) < 0) ground = "grounda";
    const auto show = [this](toolkit::Sprite* sprite, const std::string& name) {
        if (sprite == nullptr) return;
        if (backAtlas) {
            sprite->SetSprite(backAtlas, name);
        } else {
            sprite->SetSprite(name);
        }
    };
    show(backSprite.Get(), ground);
    if (band.pack == 0 && topImageSprite.empty()) return;
    for (const auto& ref : topImageSprite) show(ref.Get(), band.horizon);
    engine::GameObject* pack = band.pack == 2   ? m_ParticlesPack02.Get()
                               : band.pack == 3 ? m_ParticlesPack03.Get()
                               : band.pack == 4 ? m_ParticlesPack04.Get()
                                                : nullptr;
    // Only the chosen pack is switched on; the others keep the state they had.
    if (pack != nullptr) pack->SetActive(true);
}

}  // namespace game
