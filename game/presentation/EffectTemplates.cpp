// What each effect looks like: bursts of dust, chips and sparks, glows that loop while a
// building works, the level's fireworks, and the amounts that rise or fall with their icon.
#include "game/presentation/EffectTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/gui/GameIconView.h"
#include "game/presentation/EffectItemFly.h"
#include "game/presentation/Effects.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

// The particle settings of one effect, with defaults for whatever a template leaves out. The
// templates name their fields, and C++ wants those names in the order declared here, so moving a
// field breaks the lists below.
struct Look {
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int burst = 12;
    float rate = 0.0f;
    float duration = 0.3f;
    bool loop = false;
    float lifetime = 0.7f;
    float speed = 80.0f;
    float spread = 60.0f;
    float gravity = -120.0f;
    float size = 6.0f;
    float endSize = 2.0f;
};

// Adds a child carrying one particle system set up from the look, placed at an offset from the
// root. It does not start the system: the caller has to store the returned pointer in its effect,
// whose Play then starts it.
engine::ParticleSystem* Particles(engine::GameObject& root, const char* name, const Look& look,
                                  engine::Vector3 offset = {}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(root.transform(), false);
    child->transform()->SetLocalPosition(offset);
    auto* p = child->AddComponent<engine::ParticleSystem>();
    p->startColor = look.color;
    p->burstCount = look.burst;
    p->emissionRate = look.rate;
    p->duration = look.duration;
    p->loop = look.loop;
    p->startLifetime = look.lifetime;
    p->startSpeed = look.speed;
    p->spread = look.spread;
    p->gravity = {0.0f, look.gravity};
    p->startSize = look.size;
    p->endSize = look.endSize;
    return p;
}

// Registers a template with a single particle system under an EffectDefault. That kind stops
// itself once its particles are over, so a look that does not loop needs no further handling.
void Burst(const char* name, Look look) {
    // The look is captured by value, because the builder is kept and run after this function's
    // parameter is gone.
    engine::Templates::Register(name, [look](engine::GameObject& root) {
        auto* effect = root.AddComponent<EffectDefault>();
        // Being in this list is what gets the system both started by Play and watched for its end.
        effect->particleSystems.emplace_back(Particles(root, "Particles", look));
    });
}

// Registers an icon and a number that move together. The sign of rise gives the direction: 80
// lifts them by 80 units, -60 lowers them by 60. Both are left blank here, and
// EffectResourcesGroup fills them in for each amount.
void Amount(const char* name, float rise) {
    engine::Templates::Register(name, [rise](engine::GameObject& root) {
        auto* effect = root.AddComponent<EffectResource>();
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->transform()->SetParent(root.transform(), false);
        // Icon and number sit 14 units either side of the root, so the pair is centred on the
        // effect's own position.
        icon->transform()->SetLocalPosition({-14.0f, 0.0f, 0.0f});
        auto* view = icon->AddComponent<GameIconView>();
        view->iconSprite = icon->AddComponent<toolkit::Sprite>();
        // The group reaches the icon and the text through these references, not by child name, so
        // both must be set here.
        effect->icon = view;
        engine::GameObject* value = engine::GameObject::Create("Value");
        value->transform()->SetParent(root.transform(), false);
        value->transform()->SetLocalPosition({14.0f, 0.0f, 0.0f});
        auto* text = value->AddComponent<toolkit::TextMesh>();
        text->SetFontSize(22.0f);
        effect->value = text;
        // The motion sits on the root, so one movement carries both children, and its fade reaches
        // them through the child search.
        auto* motion = root.AddComponent<EffectMotion>();
        motion->offset = {0.0f, rise, 0.0f};
        // A fade starts halfway through the motion, so here the amount stays fully visible for 0.6
        // seconds and fades over the other 0.6.
        motion->seconds = 1.2f;
        effect->animations.emplace_back(motion);
    });
}

// A picture on an arc with a trail of stars.
template <class Kind>
void Flight(const char* name, const char* pictureName, engine::Color stars,
            engine::Ref<toolkit::Sprite> Kind::*picture) {
    // Copies the name pointer, the colour and the member pointer into the builder. The picture's
    // name is copied as a bare pointer, so it must outlive the registration, as a string literal
    // does.
    engine::Templates::Register(name, [=](engine::GameObject& root) {
        auto* effect = root.AddComponent<Kind>();
        // A thing in the air lands before the level's finish is shown.
        effect->isCanFinishLevel = false;
        // There is no opening burst, only a steady trail. It loops because the flight time depends
        // on the distance, and the kind's Ending is what stops it.
        effect->starParticles = Particles(root, "Stars",
                                          {.color = stars,
                                           .burst = 0,
                                           .rate = 30.0f,
                                           .loop = true,
                                           .lifetime = 0.45f,
                                           .speed = 20.0f,
                                           .spread = 180.0f,
                                           .gravity = 0.0f,
                                           .size = 4.0f,
                                           .endSize = 1.0f});
        engine::GameObject* item = engine::GameObject::Create(pictureName);
        item->transform()->SetParent(root.transform(), false);
        // The member pointer says which field of the kind receives the sprite, so one builder
        // serves kinds that name their picture differently.
        effect->*picture = item->AddComponent<toolkit::Sprite>();
    });
}

}  // namespace

void RegisterEffectTemplates() {
    // One name stands for the whole set, and it is the last one registered below. If it is renamed
    // or dropped, this test must change with it, or a second call would register everything again.
    if (engine::Templates::IsRegistered("effectButterflies")) return;

    engine::Templates::Register("effectFinishLevel", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<EffectFinishLevel>();
        const engine::Color colours[] = {
            {1.0f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.8f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.3f, 1.0f}};
        // Three fireworks side by side, at x -200, 0 and 200, one for each colour. The step of 200
        // fits three, so a fourth colour would land at 400 and pull the row off centre.
        float x = -200.0f;
        for (const engine::Color& c : colours) {
            Look look{.color = c,
                      .burst = 40,
                      .duration = 0.2f,
                      .lifetime = 1.2f,
                      .speed = 160.0f,
                      .spread = 180.0f,
                      .gravity = -90.0f,
                      .size = 7.0f};
            // All three go into one list, so they start together and the effect waits for the last
            // of them to end.
            effect->particleSystems.emplace_back(
                Particles(root, "Firework", look, {x, 80.0f, -10.0f}));
            x += 200.0f;
        }
    });
    // The end size is above the start size, so these particles grow from 10 to 16 where the
    // default look shrinks.
    Burst("effectBuildingEnd", {.color = {0.85f, 0.75f, 0.55f, 0.9f},
                                .burst = 30,
                                .lifetime = 0.9f,
                                .speed = 90.0f,
                                .spread = 80.0f,
                                .gravity = -60.0f,
                                .size = 10.0f,
                                .endSize = 16.0f});
    // Not made with Burst, because this kind holds a single system and stops after a set time
    // instead of watching its particles. The look joins a burst of 20 to a steady stream and has
    // an upward pull.
    engine::Templates::Register("effectBuildingLevelUp", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<EffectBuildingLevelUp>();
        effect->particleSys = Particles(root, "Particles",
                                        {.color = {1.0f, 0.85f, 0.2f, 1.0f},
                                         .burst = 20,
                                         .rate = 25.0f,
                                         .duration = 1.2f,
                                         .lifetime = 0.8f,
                                         .speed = 70.0f,
                                         .spread = 30.0f,
                                         .gravity = 20.0f});
    });
    // A looping look with no burst. EffectDefault stops only when its particles are over, so this
    // one runs until its owner stops it.
    Burst("effectBuildingLoop", {.color = {0.8f, 0.7f, 0.5f, 0.7f},
                                 .burst = 0,
                                 .rate = 10.0f,
                                 .loop = true,
                                 .lifetime = 0.8f,
                                 .speed = 40.0f,
                                 .gravity = -20.0f,
                                 .size = 8.0f,
                                 .endSize = 14.0f});
    // The pull is two and a half times the default, -300 against -120, so the chips drop quickly
    // within their half second.
    Burst("effectStoneDestruction", {.color = {0.6f, 0.6f, 0.62f, 1.0f},
                                     .burst = 10,
                                     .lifetime = 0.5f,
                                     .speed = 110.0f,
                                     .gravity = -300.0f,
                                     .size = 5.0f,
                                     .endSize = 4.0f});
    // The same as the stone chips but for the colour and a slightly lower speed, 100 against 110.
    Burst("effectWoodDestruction", {.color = {0.65f, 0.45f, 0.25f, 1.0f},
                                    .burst = 10,
                                    .lifetime = 0.5f,
                                    .speed = 100.0f,
                                    .gravity = -300.0f,
                                    .size = 5.0f,
                                    .endSize = 4.0f});
    // A short life at high speed makes quick streaks, which shrink from 3 to 1.
    Burst("effectWorkSpark", {.color = {1.0f, 0.9f, 0.4f, 1.0f},
                              .burst = 8,
                              .lifetime = 0.3f,
                              .speed = 160.0f,
                              .spread = 70.0f,
                              .gravity = -200.0f,
                              .size = 3.0f,
                              .endSize = 1.0f});
    // The two amounts differ only in direction and distance. The minus sign on a falling number is
    // added by EffectResourcesGroup.
    Amount("effectFallDownResource", -60.0f);
    Amount("effectFlyUpResurces", 80.0f);
    // It has nothing to show of its own: its Play makes one separate amount effect after another
    // through the manager.
    engine::Templates::Register("effectResourceGroup", [](engine::GameObject& root) {
        root.AddComponent<EffectResourcesGroup>();
    });
    // The positive gravity makes these particles drift upward, against the default that pulls them
    // down.
    Burst("effectFarmGrow", {.color = {0.5f, 1.0f, 0.4f, 1.0f},
                             .burst = 14,
                             .lifetime = 1.0f,
                             .speed = 50.0f,
                             .spread = 70.0f,
                             .gravity = 10.0f});
    // The kind supplies speed, arc and ending, while the template adds only the trail's colour and
    // the picture's field.
    Flight<EffectItemFly>("effectItemFly", "Item", {1.0f, 0.95f, 0.5f, 1.0f},
                          &EffectItemFly::obstacle);
    Flight<EffectSeed>("effectSeed", "Seed", {0.7f, 1.0f, 0.6f, 1.0f}, &EffectSeed::seedSprite);
    Burst("effectCommonMagic", {.color = {0.75f, 0.45f, 1.0f, 1.0f},
                                .burst = 24,
                                .lifetime = 0.9f,
                                .speed = 70.0f,
                                .spread = 180.0f,
                                .gravity = 30.0f});
    // Without gravity the sparks keep the direction they start in.
    Burst("effectBoostAvailable", {.color = {1.0f, 1.0f, 1.0f, 0.9f},
                                   .burst = 16,
                                   .lifetime = 0.5f,
                                   .speed = 120.0f,
                                   .spread = 180.0f,
                                   .gravity = 0.0f,
                                   .size = 5.0f});
    // Start and end size are equal, so these keep their size through the longest particle life of
    // the set. This name is the one tested at the top of the function.
    Burst("effectButterflies", {.color = {1.0f, 0.6f, 0.9f, 1.0f},
                                .burst = 6,
                                .lifetime = 2.0f,
                                .speed = 40.0f,
                                .spread = 50.0f,
                                .gravity = 5.0f,
                                .size = 7.0f,
                                .endSize = 7.0f});
}

}  // namespace game
