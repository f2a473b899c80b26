#include "game/objects/BaseObject.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/core/Schedule.h"
#include "game/data/EnumNames.h"
#include "game/units/Unit.h"
#include "toolkit/Sprite.h"

namespace game {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: tolower is undefined for negative values, which a plain char
    // can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string LowerName(ObjectType type) {
    return Lower(EnumName(type));
}

// Left, right or up by additionalInfo1, as stairs and the stair-like item obstacle face.
std::string StairsSide(int additionalInfo1) {
    switch (additionalInfo1) {
        case 0:
            return "_left";
        case 1:
            return "_right";
        case 2:
            return "_up";
        default:
            return "";
    }
}

std::string LeftOrRight(int additionalInfo1) {
    // Any value but 0 means right here, whereas StairsSide takes 1 alone as right and gives no
    // suffix outside 0 to 2.
    return additionalInfo1 != 0 ? "_right" : "_left";
}

bool IsEngulfedItemObstacle(ObjectType t) {
    // Kind it13 is absent because DeInit gives it a fixed sprite name instead of a suffix.
    return GameConsts::IsObst_inv_it62(t) || GameConsts::IsObst_inv_it11(t) ||
           GameConsts::IsObst_inv_it63(t) || GameConsts::IsObst_inv_it64(t) ||
           GameConsts::IsObst_inv_it65(t) || GameConsts::IsObst_inv_it67(t);
}

}  // namespace

Unit* WorkPoint::CurrentWorker() const {
    return currentWorker_.Get();
}

void WorkPoint::SetCurrentWorker(Unit* worker) {
    currentWorker_ = worker;
    // An empty point must not count as reached, or BaseMapObject would include it among the
    // arrived units. Assigning a unit leaves the flag as it was.
    if (worker == nullptr) isWorkerArrived = false;
}

void BaseObject::SetObjectPathPoint(PathPointPtr value) {
    // The old point is left before the new one is stored, so the object is not listed on both.
    // OnPathPointChanged then sees the new point, but runs before this method registers the object
    // there. Null simply detaches.
    if (value != objectPathPoint) {
        if (objectPathPoint) objectPathPoint->RemovePointObject(this);
        objectPathPoint = std::move(value);
        OnPathPointChanged();
    }
    // Also runs when the point is unchanged, which puts the object back after DeInit removed it
    // from the list while keeping objectPathPoint. The check prevents a double entry.
    if (objectPathPoint && !objectPathPoint->ContainsObject(this)) {
        objectPathPoint->AddPointObject(this);
    }
}

void BaseObject::OnDestroy() {
    // Otherwise the path point would go on listing an object that no longer exists.
    if (objectPathPoint) objectPathPoint->RemovePointObject(this);
}

void BaseObject::Init(ObjectType objType) {
    objectType = objType;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (objType == ObjectType::Obj_None) {
        if (renderer) renderer->SetEnabled(false);
    } else if (spriteObject) {
        std::string name = GetSpriteName(objType, additionalInfo_1, additionalInfo_2);
        // An empty name means the kind has no rule in GetSpriteName; the current sprite stays and
        // the renderer is still switched on.
        if (!name.empty()) SetSprite(std::move(name));
        if (renderer) renderer->SetEnabled(true);
    }

    engine::GameObject* spot = engine::GameObject::Create("fakeWorkPoint");
    spot->transform()->SetParent(transform(), false);
    // Set after parenting, since a local position is relative to the parent: zero puts the spot
    // exactly on the object, and it follows when the object moves.
    spot->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    fakeWorkPoint = std::make_shared<WorkPoint>();
    fakeWorkPoint->visualPoint = spot->transform();
}

namespace {

// Whether the collections a sprite draws from hold the name. Without any collection there is
// nothing to check against, and the name is taken as it is.
bool CollectionsHold(const toolkit::Sprite* sprite, const std::string& name) {
    // The sprite's own collection decides alone; the defaults are not asked when it lacks the
    // name. Id 0 is a valid find, hence the comparison with 0 inclusive.
    if (sprite && sprite->collection()) return sprite->collection()->GetSpriteIdByName(name) >= 0;
    const auto& defaults = toolkit::SpriteCollection::DefaultCollections();
    if (defaults.empty()) return true;
    for (const auto& collection : defaults) {
        if (collection && collection->GetSpriteIdByName(name) >= 0) return true;
    }
    return false;
}

}  // namespace

bool BaseObject::SetStageSprite(const std::string& name) {
    // Shared by all objects and keyed by sprite name, so ten objects lacking the same sprite log
    // one warning. Stages without a name share one key and are reported once in total.
    static std::vector<std::string> warned;
    auto warnOnce = [this](const std::string& what, const std::string& key) {
        if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
        warned.push_back(key);
        engine::Log::Warning(what);
    };
    if (name.empty()) {
        warnOnce(
            gameObject()->name() + ": a stage without a sprite name keeps the look " + spriteName,
            "");
        return false;
    }
    // Checked before SetSprite so that a missing name leaves the present look in place; the caller
    // learns of it from the false result.
    if (!CollectionsHold(GetComponent<toolkit::Sprite>(), name)) {
        warnOnce("The sprite " + name + " is missing; " + gameObject()->name() +
                     " keeps the look " + spriteName,
                 name);
        return false;
    }
    SetSprite(name);
    return true;
}

void BaseObject::RebuildSpriteCollider() {
    if (auto* sprite = GetComponent<toolkit::Sprite>()) sprite->RebuildCollider();
}

// Both arguments mean "disable this one". False leaves that collider as it is, and nothing here
// enables one.
void BaseObject::SwitchColliders(bool collider, bool boxCollider) {
    if (collider) {
        if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    }
    if (boxCollider) {
        if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    }
}

// Returns true just when destruction has been scheduled. The kinds handled before the destroy test
// stay in the scene whatever destroy says, each with its own cleared look and colliders.
bool BaseObject::DeInit(bool destroy, float destroyDelay) {
    const ObjectType t = objectType;
    // A lily with additionalInfo_1 at 1 needs two calls. The first keeps it on its path point,
    // removes the kraken child and sets the value to 0; the second, now finding 0, leaves the
    // point and plays a plant animation.
    const bool krakenLily = GameConsts::IsObst_Waterlily(t) && additionalInfo_1 == 1;
    if (!krakenLily && objectPathPoint) objectPathPoint->RemovePointObject(this);

    if (GameConsts::IsObst_Bridge(t)) {
        std::string name = spriteName;
        // Reverses the suffix given by GetSpriteName: "obst_bridge02_left_broken" becomes
        // "obst_bridge02_left". A name without the suffix is set unchanged.
        if (const auto at = name.find("_broken"); at != std::string::npos) {
            name.erase(at, std::string_view("_broken").size());
        }
        SetSprite(std::move(name));
        SwitchColliders(true, false);
        return false;
    }
    if (GameConsts::IsObst_Pit(t) || GameConsts::IsObst_Stairs(t)) {
        SetSprite(spriteName + "_engulf");
        SwitchColliders(true, GameConsts::IsObst_Stairs(t));
        return false;
    }
    if (GameConsts::IsMagicTree(t) || GameConsts::IsKOMTree(t) || GameConsts::IsNimbusTree(t) ||
        GameConsts::IsDeadMTree(t)) {
        SwitchColliders(true, false);
        return false;
    }
    if (GameConsts::IsObst_BigPit(t)) {
        if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
        SwitchColliders(true, true);
        return false;
    }
    if (GameConsts::IsObst_Raccoon(t) || GameConsts::IsObst_Bearsmall(t)) {
        if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
        SwitchColliders(true, true);
        return false;
    }
    if (IsEngulfedItemObstacle(t)) {
        SetSprite(spriteName + "_engulf");
        SwitchColliders(true, true);
        return false;
    }
    if (GameConsts::IsObst_inv_it13(t)) {
        // One cleared sprite serves every side, so the "_left", "_right" or "_up" of the starting
        // name is not carried over.
        SetSprite("obst_inv_it13_engulf");
        SwitchColliders(true, true);
        return false;
    }
    if (GameConsts::IsQuest_tables(t)) {
        SwitchColliders(true, false);
        return false;
    }
    if (GameConsts::IsObst_Swamp(t)) {
        SetSprite(spriteName + "_bridge");
        SwitchColliders(true, false);
        return false;
    }
    if (GameConsts::IsObst_Waterlily(t)) {
        if (additionalInfo_1 == 1) {
            additionalInfo_1 = 0;
            if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
            if (engine::Transform* kraken = transform()->Find("kraken")) {
                engine::Destroy(kraken->gameObject());
            }
        } else {
            PlaySpriteAnimation("plant" + std::to_string(engine::Random::Range(1, 4)));
            SwitchColliders(true, false);
        }
        return false;
    }
    if (!destroy) return false;
    // Switched off at once, because the object itself remains until destroyDelay has passed.
    SwitchColliders(true, false);
    Schedule::Action(this, &BaseObject::DestroySelf, destroyDelay, true);
    return true;
}

void BaseObject::DestroySelf() {
    // Removes its own schedule entry first, so none is left pointing at a destroyed object.
    Schedule::RemoveAction(this, &BaseObject::DestroySelf);
    engine::Destroy(gameObject());
}

WorkPointPtr BaseObject::GetClosestFreeWorkPoint(engine::Vector3 workerPosition) {
    // Ignores the position and does not test whether the point is held, unlike the override in
    // BaseMapObject. Before Init has run there is no point to return.
    return fakeWorkPoint;
}

std::string BaseObject::GetSpriteName(ObjectType objType, int additionalInfo1,
                                      int additionalInfo2) {
    using OT = ObjectType;
    const ObjectType t = objType;
    if (GameConsts::IsResource(t)) return LowerName(t);
    if (GameConsts::IsObst_Bridge(t)) {
        std::string name = "obst_bridge01";
        if (t == OT::Obst_Bridge04) name = "obst_bridge04";
        if (t == OT::Obst_Bridge03) name = "obst_bridge03";
        if (t == OT::Obst_Bridge02) name = "obst_bridge02";
        if (t == OT::Obst_Bridge05) name = "obst_bridge05";
        // Bridges start out broken: kind Obst_Bridge02 with additionalInfo1 at 1 gives
        // "obst_bridge02_right_broken". Kinds not matched above use the 01 name.
        return name + LeftOrRight(additionalInfo1) + "_broken";
    }
    if (t == OT::Obj_BridgeBurning01) {
        return "obst_bridgeburning01_state1" + LeftOrRight(additionalInfo1);
    }
    if (t == OT::Obj_BridgeBurning02) {
        return "obst_bridgeburning02_state1" + LeftOrRight(additionalInfo1);
    }
    if (GameConsts::IsObst_Stairs(t)) {
        std::string name = "obst_stairs";
        if (t == OT::Obst_Stairs01) name = "obst_stairs01";
        if (t == OT::Obst_Stairs02) name = "obst_stairs02";
        if (t == OT::Obst_Stairs03) name = "obst_stairs03";
        return name + StairsSide(additionalInfo1);
    }
    if (GameConsts::IsObst_inv_it13(t)) return "obst_inv_it13" + StairsSide(additionalInfo1);
    if (GameConsts::IsObst_Waterlily(t)) return "water_leaf_1";
    if (GameConsts::IsObst_Pit(t) || GameConsts::IsObst_Stone(t) || GameConsts::IsObst_Swamp(t) ||
        GameConsts::IsObst_Wood(t) || GameConsts::IsObst_BigPit(t) ||
        GameConsts::IsObst_Octopus(t) || GameConsts::IsObst_Obelus(t)) {
        return LowerName(t);
    }
    if (GameConsts::IsPortal(t)) {
        // Here additionalInfo2 picks the colour and additionalInfo1 the state: 2 and 1 give
        // "portal_violet_disabled". A colour outside 0 to 2 adds nothing.
        std::string name = "portal_";
        if (additionalInfo2 == 0) name += "blue";
        if (additionalInfo2 == 1) name += "green";
        if (additionalInfo2 == 2) name += "violet";
        if (additionalInfo1 == 1) name += "_disabled";
        return name;
    }
    if (GameConsts::IsFarm(t)) {
        // The crop is the kind's number less 43, so farm kinds have to keep the same order as
        // FarmType; inserting a kind among them would shift the crops. The enum name is used
        // without lowering its case.
        const auto crop = static_cast<FarmType>(static_cast<int>(t) - 43);
        return "farm_" + std::string(EnumName(crop));
    }
    if (GameConsts::IsLantern(t)) return additionalInfo1 == 1 ? "lantern_destroyed" : "lantern";
    if (GameConsts::IsWaterColumn(t)) {
        // With additionalInfo2 at 3 and additionalInfo1 at 1 the name is
        // "water_column_3_destroyed".
        return "water_column_" + std::to_string(additionalInfo2) +
               (additionalInfo1 == 1 ? "_destroyed" : "");
    }
    if (GameConsts::IsDeadTree(t) || GameConsts::IsDeadMTree(t)) {
        // The string is a lookup key, so changing its spelling here asks for a different sprite.
        return "garden_tress_burnen_" + std::to_string(additionalInfo1);
    }
    if (GameConsts::IsNimbusTree(t)) return "nimbustree";
    if (GameConsts::IsBuildingPlace(t)) return "building_place01";
    // Tells Init to leave the sprite alone.
    return "";
}

}  // namespace game
