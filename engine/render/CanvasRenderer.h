#pragma once
// Draws the UI of every loaded scene into a 1280x720 software surface. Needs neither SDL_Init
// nor a display, so the headless driver and tests can take screenshots.
#include <SDL2/SDL.h>

#include <filesystem>

namespace kage {

class CanvasRenderer {
  public:
    // Draws every canvas, lowest sortingOrder first, over the background colour. The surface
    // (ARGB8888) belongs to the renderer and is overwritten by the next call; nullptr if it
    // could not be made.
    [[nodiscard]] static SDL_Surface* Render();
    // Renders and writes a PNG, creating its folder; the file is replaced atomically, so on
    // failure it is left as it was. False, with an error line, on failure.
    static bool SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace kage
