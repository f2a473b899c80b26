#include "game/templates/Templates.h"

namespace game {

void RegisterTemplates() {}

}  // namespace game
