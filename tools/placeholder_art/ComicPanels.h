// The comic panels: each a scene of the chapter put together from the game's own pictures (its
// figures, houses and trees) over a sky and a ground in the chapter's colours.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "Names.h"

namespace art {

// The panels' names ("comicNN_panelK") at their size, in the "comics" collection.
std::vector<SpriteName> ComicPanelNames();

// The picture of a panel; null when SDL fails or the name is not a panel's.
SDL_Surface* PaintComicPanel(const SpriteName& panel);

}  // namespace art
