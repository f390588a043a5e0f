/*
 * Paints named pictures with plain SDL fills. Paint picks the picture and fits it into the
 * rectangle, and Pen turns rectangles, rings and discs into draw calls. Curves are sent as
 * triangle lists with no texture, so they need no image or font.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kage {
namespace {

constexpr float kShare = 0.7f;  // of the smaller side of the rectangle, like a glyph
constexpr int kArcSteps = 24;
constexpr float kPi = std::numbers::pi_v<float>;

// The padlock's proportions, as shares of its square's side.
constexpr float kBodyLeft = 0.12f, kBodyTop = 0.46f, kBodyWidth = 0.76f, kBodyHeight = 0.54f;
constexpr float kBowCentreY = 0.32f, kBowOuter = 0.28f, kBowInner = 0.17f;
constexpr float kKeyholeY = 0.68f, kKeyholeRadius = 0.08f, kKeySlotWidth = 0.06f;
constexpr float kKeySlotBottom = 0.88f;

// Sets the renderer's blend mode and draw colour once, on construction, and does not restore them.
// Box relies on that colour while Ring and Disc put theirs in the vertices, so finish with one pen
// before making the next.
class Pen {
  public:
    Pen(SDL_Renderer* renderer, SDL_Color color) : renderer_(renderer), color_(color) {
        SDL_SetRenderDrawBlendMode(renderer_,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    }

    void Box(float x, float y, float width, float height) const {
        const SDL_FRect r{x, y, width, height};
        SDL_RenderFillRectF(renderer_, &r);
    }

    // The ring between two radii from angle `from` to `to` (radians, clockwise from the right,
    // y down); an inner radius of 0 gives a pie.
    void Ring(SDL_FPoint centre, float inner, float outer, float from, float to) const {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        for (int i = 0; i <= kArcSteps; ++i) {
            // Going from pi to 2 pi, step 12 of 24 lands on 1.5 pi, where the sine is -1: the top
            // of the arc, as y points down.
            const float a = from + (to - from) * static_cast<float>(i) / kArcSteps;
            const float c = std::cos(a), s = std::sin(a);
            vertices.push_back({{centre.x + inner * c, centre.y + inner * s}, color_, {}});
            vertices.push_back({{centre.x + outer * c, centre.y + outer * s}, color_, {}});
            if (i == 0) continue;
            const int n = 2 * i;
            // Each step adds an inner vertex at 2i and an outer one at 2i + 1. For i = 1 the
            // triangles are 0, 1, 3 and 0, 3, 2, which together fill the piece between steps 0 and
            // 1.
            indices.insert(indices.end(), {n - 2, n - 1, n + 1, n - 2, n + 1, n});
        }
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

    // A filled circle as a fan of triangles round its centre.
    void Disc(SDL_FPoint centre, float radius) const {
        constexpr int kSteps = 48;
        std::vector<SDL_Vertex> vertices{{centre, color_, {}}};
        std::vector<int> indices;
        // The last step repeats the first rim point to close the circle.
        for (int i = 0; i <= kSteps; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kSteps;
            vertices.push_back(
                {{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, color_, {}});
            // Vertex 0 is the centre, so rim step i is vertex i + 1; step 1 gives the triangle 0,
            // 1, 2.
            if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
        }
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

  private:
    SDL_Renderer* renderer_;
    SDL_Color color_;
};

void PaintPadlock(SDL_Renderer* renderer, Rect square, SDL_Color ink, SDL_Color hole) {
    // Shares are scaled by the width alone, so the rectangle passed in must be square.
    const float s = square.width;
    auto x = [&](float share) { return square.x + share * s; };
    auto y = [&](float share) { return square.y + share * s; };
    const Pen body(renderer, ink);
    // The bow: a half ring over two legs that reach down into the body.
    body.Ring({x(0.5f), y(kBowCentreY)}, kBowInner * s, kBowOuter * s, kPi, 2 * kPi);
    // The legs are as thick as the ring, 0.28 - 0.17 = 0.11 of the side, and run from 0.32 down to
    // the body's top at 0.46.
    const float legWidth = (kBowOuter - kBowInner) * s;
    const float legHeight = (kBodyTop - kBowCentreY) * s;
    body.Box(x(0.5f - kBowOuter), y(kBowCentreY), legWidth, legHeight);
    body.Box(x(0.5f + kBowInner), y(kBowCentreY), legWidth, legHeight);
    body.Box(x(kBodyLeft), y(kBodyTop), kBodyWidth * s, kBodyHeight * s);
    // Made after the body is finished, because its constructor changes the draw colour that Box
    // uses.
    const Pen keyhole(renderer, hole);
    keyhole.Ring({x(0.5f), y(kKeyholeY)}, 0, kKeyholeRadius * s, 0, 2 * kPi);
    keyhole.Box(x(0.5f - kKeySlotWidth / 2), y(kKeyholeY), kKeySlotWidth * s,
                (kKeySlotBottom - kKeyholeY) * s);
}

}  // namespace

bool SpriteShape::Knows(std::string_view shape) {
    return shape == "padlock" || shape == kDisc;
}

void SpriteShape::Paint(SDL_Renderer* renderer, std::string_view shape, Rect rect, SDL_Color ink,
                        SDL_Color hole) {
    if (!Knows(shape)) return;
    if (shape == kDisc) {
        const float radius = std::min(rect.width, rect.height) / 2;
        return Pen(renderer, ink).Disc({rect.x + rect.width / 2, rect.y + rect.height / 2}, radius);
    }
    // A 100 x 40 rectangle gives a side of 28, placed at 36 across and 6 down.
    const float side = std::min(rect.width, rect.height) * kShare;
    const Rect square{rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side,
                      side};
    PaintPadlock(renderer, square, ink, hole);
}

}  // namespace kage
