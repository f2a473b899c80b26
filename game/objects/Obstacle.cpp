/*
 * Sets up the things that block the way and plays their removal. Obstacle::Init picks the look and
 * type of an item, then branches to the fern, the waterlily or the bear, which get child models or
 * a delayed animation. Troll runs a loop in which each finished clip starts the next after a short
 * random pause, until DeInit unhooks it. Sleepyhead lies on its path point, turned toward its
 * spawn point. Both switch off taps first when their death animation is played.
 */
#include "game/objects/Obstacle.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "game/data/Player.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/TutorialHooks.h"
#include "game/units/BaseMoveableObject.h"
#include "toolkit/Sprite.h"

namespace game {

namespace {

using OT = ObjectType;

// The two ends of the collection range in ObjectType. Init takes the distance from the first as
// collectionid, so the anchor is 0, and the values between must stay together and in order.
constexpr int kFirstCollectionItem = static_cast<int>(OT::Res_coll_anchor);
constexpr int kLastCollectionItem = static_cast<int>(OT::Res_coll_wizards_hat);

struct ItemLookEntry {
    OT type;
    Obstacle::ItemLook look;
};

// Each row gives an item's sprite and the type it is initialised as. Most keep their own type,
// while a few, such as Obst_inv_it16, become the matching resource.
constexpr ItemLookEntry kItemLooks[] = {
    {OT::Obst_inv_it2_metal_ingot, {"res_inv_it2_metal_ingot", OT::Res_inv_it2_metal_ingot}},
    {OT::Obst_inv_it9, {"obst_inv_it9", OT::Obst_inv_it9}},
    {OT::Obst_inv_it11, {"obst_inv_it11", OT::Obst_inv_it11}},
    {OT::Obst_inv_it13, {"obst_inv_it13", OT::Obst_inv_it13}},
    {OT::Obst_inv_it16, {"obst_inv_it16", OT::Res_inv_it16}},
    {OT::Obst_inv_it22, {"obst_inv_it22", OT::Res_inv_it22}},
    {OT::Obst_inv_it59, {"obst_inv_it59", OT::Obst_inv_it59}},
    {OT::Obst_inv_it62, {"obst_inv_it62", OT::Obst_inv_it62}},
    {OT::Obst_inv_it63, {"obst_inv_it63", OT::Obst_inv_it63}},
    {OT::Obst_inv_it64, {"obst_inv_it64", OT::Obst_inv_it64}},
    {OT::Obst_inv_it65, {"obst_inv_it65", OT::Obst_inv_it65}},
    {OT::Obst_inv_it67, {"obst_inv_it67", OT::Obst_inv_it67}},
};

// A child made from a registered template, at a local position under parent; null (with the
// engine's error) for a template nobody registered.
engine::GameObject* MakeChild(std::string_view templateName, engine::Transform* parent,
                              std::string_view name, engine::Vector3 localPosition) {
    engine::GameObject* child = engine::Instantiate(templateName, parent);
    if (!child) return nullptr;
    if (!name.empty()) child->SetName(std::string(name));
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

ModelAnimator* AnimatorOfFirstChild(engine::Transform* t) {
    if (!t || t->childCount() == 0) return nullptr;
    return t->GetChild(0)->gameObject()->GetComponent<ModelAnimator>();
}

// Writes the shortest text that reads back as the same double, so 1.7 gives "1.7". to_chars adds
// no terminator, so the string's end comes from result.ptr; 32 characters hold any double in this
// form.
std::string Number(double value) {
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

}  // namespace

// Closes both ways in, the collider and the UI item, so that an object playing its death animation
// takes no more taps.
void DisableTaps(BaseObject& obj) {
    if (auto* collider = obj.GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (engine::Behaviour* item = obj.uiItem.Get()) item->SetEnabled(false);
}

// ---- Obstacle ----

const Obstacle::ItemLook* Obstacle::FindItemLook(ObjectType objType) {
    for (const ItemLookEntry& entry : kItemLooks) {
        if (entry.type == objType) return &entry.look;
    }
    return nullptr;
}

void Obstacle::Init(ObjectType objType) {
    // For Obst_inv_it16 the look's sprite is set, type becomes Res_inv_it16, the base is
    // initialised with that, and the sprite is set once more. An item without a table row keeps
    // objType throughout.
    ObjectType type = objType;
    const ItemLook* look = FindItemLook(objType);
    if (look) {
        SetSprite(look->sprite);
        type = look->initialisedAs;
    }
    BaseMapObject::Init(type);
    // The base gives a substituted item the sprite of the kind it became; it keeps its own look.
    if (look && type != objType) SetSprite(look->sprite);
    RebuildSpriteCollider();
    objectresource = type;

    const int resource = static_cast<int>(objectresource);
    if (resource >= kFirstCollectionItem && resource <= kLastCollectionItem) {
        collectionid = resource - kFirstCollectionItem;
        iscollectionitem = true;
        // A collection item takes the resolved type as its object type too, in place of what the
        // base Init left.
        objectType = objectresource;
    }
    if (IsFern()) InitFern();
    if (IsWaterlily()) InitWaterlily();
    if (IsBear()) {
        if (auto* mesh = GetComponent<engine::Renderer>()) mesh->SetEnabled(false);
        // Two draws: first a limit of 5 to 9 seconds, then a delay between 0 and that limit. Bears
        // on one map so appear at different times, more often early than late.
        const float bound = engine::Random::Range(5.0f, 9.0f);
        StartRoutine(ShowBear(engine::Random::Range(0.0f, bound)));
    }
}

void Obstacle::InitFern() {
    if (engine::Renderer* mark = renderer_pathBlocker.Get()) mark->SetEnabled(true);
    engine::GameObject* fern = MakeChild("prefab_fern", transform(), "fern", {0.0f, 0.0f, 20.0f});
    // The object's own picture goes off even if the fern could not be made; IsOpened then answers
    // from isOpened_, as there is no animator.
    if (auto* own = GetComponent<engine::Renderer>()) own->SetEnabled(false);
    if (!fern) return;
    // The value 1, 2 or 3 picks one of three leanings that differ only in the z angle; any other
    // keeps the template's rotation.
    switch (additionalInfo_1) {
        case 1:
            fern->transform()->SetLocalEulerAngles({15.0f, 180.0f, 330.0f});
            break;
        case 2:
            fern->transform()->SetLocalEulerAngles({15.0f, 180.0f, 15.0f});
            break;
        case 3:
            fern->transform()->SetLocalEulerAngles({15.0f, 180.0f, 60.0f});
            break;
        default:
            break;
    }
    fernAnimator = fern->GetComponent<ModelAnimator>();
    // The fern's idle particles would turn with it here; the engine has no particle systems yet.
}

void Obstacle::InitWaterlily() {
    auto* leaf = gameObject()->AddComponent<toolkit::SpriteAnimator>();
    leaf->playAutomatically = false;
    // With additionalInfo_1 at 1 the kraken model stands in for the leaf, so the leaf's own mesh
    // is hidden. The magic particles are added in both cases.
    if (auto* mesh = GetComponent<engine::Renderer>()) mesh->SetEnabled(additionalInfo_1 != 1);
    if (additionalInfo_1 == 1) {
        engine::GameObject* kraken =
            MakeChild("prefab_kraken", transform(), "kraken", {-8.5f, 12.8f, 25.3f});
        if (kraken) kraken->transform()->SetLocalEulerAngles({315.0f, 0.0f, 0.0f});
    }
    MakeChild("magicparticle", transform(), "", {0.0f, 0.0f, 0.0f});
}

engine::Routine Obstacle::ShowBear(float delay) {
    co_await engine::WaitSeconds(delay);
    if (ModelAnimator* anim = AnimatorOfFirstChild(transform())) anim->SetBool("Show", true);
}

void Obstacle::Start() {
    BaseMapObject::Start();
    // The raccoon's animator sits two levels down, on the first child of the first child. The
    // count is tested before GetChild, as the model may be absent.
    if (IsRaccoon() && transform()->childCount() > 0) {
        if (ModelAnimator* anim = AnimatorOfFirstChild(transform()->GetChild(0))) {
            anim->SetBool("IsObstacle", true);
        }
    }
}

void Obstacle::OnDestroy() {
    // On level 8 the tutorial's next step waits for the first stone.
    if (Player::I().CurrentLevel() == 8 && GetObjectType() == ObjectType::Obst_Stone01) {
        TutorialHooks::Raise(TutorialCue::StoneRemoved);
    }
    BaseMapObject::OnDestroy();
}

bool Obstacle::IsOpened() const {
    if (const ModelAnimator* anim = fernAnimator.Get()) return anim->GetBool(kIsOpenedBoolName);
    return isOpened_;
}

// The opened fern stays on the map but no longer blocks: it leaves its path point, loses its
// collider and hides the blocker mark. The animator and isOpened_ are both set, so IsOpened gives
// the same answer with or without the model.
void Obstacle::FernOpened() {
    AudioManager::I()->PlaySound(AudioClipId::sound_fern_opened, 0.0f);
    if (ModelAnimator* anim = fernAnimator.Get()) anim->SetBool(kIsOpenedBoolName, true);
    isOpened_ = true;
    if (objectPathPoint) objectPathPoint->RemovePointObject(this);
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (engine::Renderer* mark = renderer_pathBlocker.Get()) mark->SetEnabled(false);
}

void Obstacle::CollectionCheck(int id) {
    auto& unlocked = Player::I().collectionitemUnlock();
    if (collectionid < 0 || static_cast<std::size_t>(collectionid) >= unlocked.size()) return;
    // Only a value of 0 or less is raised to 1, so a higher value already stored is kept.
    if (unlocked[static_cast<std::size_t>(collectionid)] <= 0) {
        unlocked[static_cast<std::size_t>(collectionid)] = 1;
    }
}

// ---- Troll ----

void Troll::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    if (objectPathPoint) {
        transform()->SetPosition(objectPathPoint->PointPosition() +
                                 BaseMoveableObject::WorkersLayer + spriteOffset);
    }
    toolkit::SpriteAnimator* anim = animator.Get();
    if (additionalInfo_2 == 1) {
        if (anim) anim->Play("Troll_stand_right");
    } else if (additionalInfo_2 == 0) {
        oldanimationname = "Troll_stand_left";
        if (anim) anim->Play(oldanimationname);
    }
    yawn_condtion = 3.4;
    yawn_plus = 1.7;
    // The upper limit of the pause before each clip, drawn once for each troll; PlayNextClip then
    // draws the pause itself between 0 and this, which keeps neighbours out of step.
    yawn_delay = GetObjectType() == ObjectType::Obst_Fish ? engine::Random::Range(0.0f, 5.22f)
                                                          : engine::Random::Range(0.035f, 0.38f);
    // A second Init without a DeInit between must not add the handler twice, or each finished clip
    // would start two more.
    if (anim && !subscribed_) {
        anim->AnimationCompleted.Add(this, &Troll::PlayNextClip);
        subscribed_ = true;
    }
}

// Runs when a clip ends and queues the next. From a yawn_time of 0, the first two calls pick the
// standing clip and raise it to 1.7 and 3.4, and the third picks the yawn and returns it to 0. New
// step values must add up to yawn_condtion exactly: three steps of 0.1 do not equal 0.3 in
// doubles, and the troll would never yawn.
void Troll::PlayNextClip(toolkit::SpriteAnimator* anim, const toolkit::SpriteAnimationClip* clip) {
    engine::Log::Message(" T " + Number(yawn_time) + " P " + Number(yawn_plus));
    // The cycle counts on exact equality: 0, 1.7 and 3.4 are reached exactly in doubles.
    const bool yawn = yawn_time == yawn_condtion;
    const char* clipName = nullptr;
    if (additionalInfo_2 == 1) clipName = yawn ? "Troll_yawn_right" : "Troll_stand_right";
    if (additionalInfo_2 == 0) clipName = yawn ? "Troll_yawn_left" : "Troll_stand_left";
    if (clipName) StartRoutine(PlayClipAfter(engine::Random::Range(0.0f, yawn_delay), clipName));
    yawn_time = yawn ? 0.0 : yawn_time + yawn_plus;
}

// The name is taken as a string of its own because the routine outlives the call that started it,
// and the animator is looked up only after the wait.
engine::Routine Troll::PlayClipAfter(float delay, std::string clipName) {
    co_await engine::WaitSeconds(delay);
    engine::Log::Message(clipName);
    if (toolkit::SpriteAnimator* anim = animator.Get()) anim->Play(clipName);
}

void Troll::PlayDeathAnim() {
    DisableTaps(*this);
    StartRoutine(Vanish());
    if (IsStonewall()) {
        toolkit::SpriteAnimator* anim = animator.Get();
        if (anim && additionalInfo_2 == 0) anim->Play("Troll_yawn_left");
        if (anim && additionalInfo_2 == 1) anim->Play("Troll_yawn_right");
    }
    // Takes the clip handler off at once, so the end of the yawn played here queues no further
    // clip. The delay must stay longer than the 0.1 seconds Vanish waits, or the object could go
    // before its butterflies appear.
    DeInit(true, 2.1f);
}

engine::Routine Troll::Vanish() {
    co_await engine::WaitSeconds(0.1f);
    EffectManager::I()->CreateEffect(EffectType::kEffect_Butterflies, transform()->position(),
                                     nullptr, true);
    if (engine::Renderer* r = render.Get()) r->SetEnabled(false);
}

bool Troll::DeInit(bool destroy, float destroyDelay) {
    Player::I().Save();
    if (subscribed_) {
        if (toolkit::SpriteAnimator* anim = animator.Get()) {
            anim->AnimationCompleted.Remove(this, &Troll::PlayNextClip);
        }
        // Cleared so that a second DeInit does not remove the handler again and a later Init can
        // add it.
        subscribed_ = false;
    }
    return BaseMapObject::DeInit(destroy, destroyDelay);
}

// ---- Sleepyhead ----

void Sleepyhead::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    if (objectPathPoint) {
        transform()->SetPosition(objectPathPoint->PointPosition() +
                                 BaseMoveableObject::WorkersLayer);
    }
    transform()->SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});
    engine::Transform* pivot = modelPivot.Get();
    if (!pivot) return;
    const engine::Vector3 from = pivot->localPosition();
    // Direction from the pivot to the spawn point in x and y, made one unit long. The angle is
    // measured from the y axis and signed by x: a point equally far right and up gives 45 degrees,
    // equally far left and up gives -45. If both points coincide, the zero vector gives 90.
    engine::Vector3 d{spawnPoint.x - from.x, spawnPoint.y - from.y, 0.0f};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    d = length > 0.00001f ? engine::Vector3{d.x / length, d.y / length, 0.0f}
                          : engine::Vector3{0.0f, 0.0f, 0.0f};
    // Rounding can push a unit length slightly past 1, for which acos would return NaN.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, d.y));
    const float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    pivot->SetLocalEulerAngles({0.0f, d.x < 0.0f ? -degrees : degrees, 0.0f});
}

// The delay asked for is ignored: the body stays 10 seconds whatever the caller passes, which
// leaves time for the "sleepDead" clip.
bool Sleepyhead::DeInit(bool destroy, float destroyDelay) {
    return BaseMapObject::DeInit(destroy, 10.0f);
}

// Unlike the troll's, this does not call DeInit; the removal has to be started separately.
void Sleepyhead::PlayDeathAnim() {
    DisableTaps(*this);
    if (ModelAnimator* anim = animator.Get()) anim->Play("sleepDead");
}

}  // namespace game
