#pragma once
// Draws a laid-out text block into one ARGB surface: each run in its own face on a shared
// baseline, colour glyphs (emoji) in their own colours and scaled to the line, every other
// glyph in the given colour. Lines are aligned inside the block's width.
#include <SDL2/SDL.h>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace kage {

struct RasterizedText {
    SDL_Surface* surface = nullptr;  // owned by the caller; nullptr if nothing could be drawn
    float top = 0;  // where the surface's top lies against the block's first line (<= 0)
};

class TextRasterizer {
  public:
    [[nodiscard]] static RasterizedText Draw(const TextBlock& block, bool bold, Color color,
                                             TextAlignment alignment);
};

}  // namespace kage
