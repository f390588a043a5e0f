#pragma once
// The named sprites of the game: a colour, an optional glyph or drawn shape on top and a native
// size. Read once, on first use, from <content>/data/sprites.json:
//   { "sprites": { "name": { "color": "#rrggbb[aa]", "glyph": "…", "shape": "padlock",
//                            "size": [w, h] } } }
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kage {

struct SpriteInfo {
    Color color;
    std::string glyph;  // UTF-8; empty for none
    std::string shape;  // a picture the renderer draws (see SpriteShape); empty for none
    Vector2 size;       // canvas pixels
};

class SpriteCatalog {
  public:
    // The sprite of that name, or nullptr. The pointer stays valid for the run.
    [[nodiscard]] static const SpriteInfo* Find(std::string_view name);
};

}  // namespace kage
