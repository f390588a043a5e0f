#pragma once
// The frame as the player sees it: the main camera's view of the world (sky, sun and shadows,
// fog, mesh renderers, bloom when RenderSettings::bloom is on) with the canvas drawn over it.
// It draws with OpenGL 3.3: in a window with the window's context, elsewhere with a headless
// one. Without a main camera, or when no OpenGL can be had (one error line says so), the
// canvas alone is the frame, so the menus always work. Main thread only.
#include <SDL2/SDL.h>

#include "engine/render/WorldStats.h"
#include "engine/ui/Canvas.h"

namespace kage {

class WorldRenderer {
  public:
    // The frame as a width x height ARGB8888 surface, top row first, owned by the renderer until
    // the next call; the canvas alone is always its own 1280x720. nullptr for a size below 1 x 1
    // or if nothing could be drawn.
    [[nodiscard]] static SDL_Surface* Capture(int width = Canvas::kReferenceWidth,
                                              int height = Canvas::kReferenceHeight);
    // Draws the frame into the offscreen picture without reading it back (the window shows it
    // with Show). False when no OpenGL can be had or the size is below 1 x 1.
    static bool Draw(int width = Canvas::kReferenceWidth, int height = Canvas::kReferenceHeight);
    // The last drawn picture onto the current context's default framebuffer at x, y, width,
    // height (pixels from the bottom left), the rest black.
    static void Show(int x, int y, int width, int height);

    // What the last drawn frame held; all zero after a frame without a world.
    [[nodiscard]] static const WorldStats& lastFrame();

    // Frees the renderer's OpenGL objects while their context is still current; the next frame
    // makes them again. Also ends the headless context.
    static void Shutdown();
};

}  // namespace kage
