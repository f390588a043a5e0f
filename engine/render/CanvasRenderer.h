#pragma once
// Draws the UI of every loaded scene into a 1280x720 software surface. Needs neither SDL_Init
// nor a display, so the headless driver and tests can take screenshots.
#include <SDL2/SDL.h>

namespace kage {

enum class CanvasBackground {
    Dark,   // the canvas alone: an opaque dark background
    Clear,  // over the world: transparent black, so the surface holds premultiplied colours
};

class CanvasRenderer {
  public:
    // Draws every canvas, lowest sortingOrder first, over the background. The surface
    // (ARGB8888) belongs to the renderer and is overwritten by the next call; nullptr if it
    // could not be made.
    [[nodiscard]] static SDL_Surface* Render(CanvasBackground background = CanvasBackground::Dark);
};

}  // namespace kage
