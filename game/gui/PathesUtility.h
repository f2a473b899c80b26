// The route preview lives with the paths; the level screen reaches it under this name too.
#pragma once

#include "game/units/PathesHighlighter.h"
