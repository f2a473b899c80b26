// The least forms of the later level managers.
#include "game/rules/LevelStandIns.h"
