// Draws one placeholder picture: the kind's own picture for the map's art (Kinds.h), else a
// shape and colour by the name's family with the name's words where they help.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "Names.h"

namespace art {

// The picture's size when the list gives none.
void DefaultSize(SpriteName& sprite);

// A new RGBA surface of the sprite's size with its picture; null when SDL fails.
SDL_Surface* Paint(const SpriteName& sprite, TTF_Font* labelFont);

// Whether the sprite is map art (map objects, walkers, icons, scenery), drawn without its name.
bool MapArt(const SpriteName& sprite);

// Writes the words along the bottom of the picture, wrapped to its width; underscores read as
// spaces unless asWritten.
void DrawLabel(SDL_Surface* target, const std::string& words, TTF_Font* font,
               bool asWritten = false);

}  // namespace art
