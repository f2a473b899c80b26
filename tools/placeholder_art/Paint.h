// Draws one placeholder picture: a shape and colour by the name's family, and the name's words
// as a label where it helps.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "Names.h"

namespace art {

// The picture's size when the list gives none.
void DefaultSize(SpriteName& sprite);

// A new RGBA surface of the sprite's size with its picture; null when SDL fails.
SDL_Surface* Paint(const SpriteName& sprite, TTF_Font* labelFont);

}  // namespace art
