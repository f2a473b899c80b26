// A building site: an empty place where one particular building can be put up. Its first level
// parameter says which; the site shows that building's symbol, and building on it costs and
// takes as long as that building.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "game/data/Types.h"
#include "game/objects/BaseMapObject.h"
#include "toolkit/Sprite.h"

namespace game {

class BuildingArea : public BaseMapObject {
public:
    engine::Ref<toolkit::Sprite> icon;  // the symbol of the building to come
    ObjectType objToBuild = ObjectType::Obj_None;

    // After the base, objToBuild and the symbol by additionalInfo_1; an unknown value keeps both.
    void Init(ObjectType objType) override;

    // The building and symbol sprite of a site parameter; false for a value without a building.
    static bool BuildingFor(int additionalInfo1, ObjectType& building, std::string& symbol);
};

}  // namespace game
