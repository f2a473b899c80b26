// The player's worker figure. Only its place in the class tree is here so far (work points hold
// the unit that claimed them); its job cycle and kinds come with the units themselves.
#pragma once

#include "game/units/BaseMoveableObject.h"

namespace game {

class Unit : public BaseMoveableObject {};

}  // namespace game
