#pragma once
// Drawn pictures that a sprite of data/sprites.json can carry instead of a glyph
// ("shape": "padlock"), made of filled rectangles and arcs so they look the same in every font
// and at every size.
#include <SDL2/SDL.h>

#include <string_view>

#include "engine/core/Math.h"

namespace kage {

class SpriteShape {
  public:
    // A disc filling the rectangle's inscribed circle: an image with this shape is round.
    static constexpr std::string_view kDisc = "disc";

    // Whether `shape` names a picture this class draws.
    [[nodiscard]] static bool Knows(std::string_view shape);
    // Draws `shape` centred in `rect`, in `ink`; `hole` fills its openings (a keyhole). Does
    // nothing for a shape it does not know.
    static void Paint(SDL_Renderer* renderer, std::string_view shape, Rect rect, SDL_Color ink,
                      SDL_Color hole);
};

}  // namespace kage
