/*
 * Draws the runs of a text block to separate surfaces, then merges them into one. Draw first walks
 * the lines, has RenderRun draw the runs and notes their places and the highest and lowest rows
 * reached. The output size is known only after that, so copying with CopyInk is a second pass.
 * Surfaces in between are owned by the Surface pointer type; the finished one is released to the
 * caller.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace kage {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Clamps before scaling, so an out-of-range colour cannot wrap around in the byte: 1.2 gives 255,
// 0.5 gives 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A run drawn on its own, at its place against the block's top-left.
struct Piece {
    Surface surface;
    int x;
    float y;
};

// Sizes are raised to at least 1 x 1. SDL zero-fills the pixels, so the surface starts
// transparent, which the comparison in CopyInk relies on.
Surface Blank(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
}

Surface RenderRun(const LaidRun& run, int size, bool bold, SDL_Color color) {
    TTF_Font* font = FontLibrary::Open(run.face, size, bold);
    if (font == nullptr || run.text.empty()) return nullptr;
    Surface drawn(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
    if (!drawn) return nullptr;
    // CopyInk reads pixels as 32-bit ARGB, and the stretch below needs both surfaces in the same
    // format.
    drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const float scale = FontLibrary::Scale(run.face, size);
    if (!drawn || scale == 1) return drawn;
    Surface scaled = Blank(static_cast<int>(std::lround(drawn->w * scale)),
                           static_cast<int>(std::lround(drawn->h * scale)));
    if (scaled) SDL_SoftStretchLinear(drawn.get(), nullptr, scaled.get(), nullptr);
    return scaled;
}

// Copies where the run has more ink than what is there: neighbouring runs' edges overlap
// without darkening each other, as blending onto a transparent surface would.
void CopyInk(const SDL_Surface& from, SDL_Surface& to, int left, int top) {
    // Starting at -top and -left skips what would fall before the target's first row or column:
    // with left = -3, source column 3 lands in target column 0.
    for (int y = std::max(0, -top); y < from.h && y + top < to.h; ++y) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) +
                                                          y * from.pitch);
        auto* dst =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + (y + top) * to.pitch);
        for (int x = std::max(0, -left); x < from.w && x + left < to.w; ++x) {
            if ((src[x] >> 24) > (dst[x + left] >> 24)) dst[x + left] = src[x];
        }
    }
}

float LineOffset(float blockWidth, float lineWidth, TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Right:
            return blockWidth - lineWidth;
        case TextAlignment::Center:
            break;
    }
    return (blockWidth - lineWidth) / 2;
}

}  // namespace

RasterizedText TextRasterizer::Draw(const TextBlock& block, bool bold, Color color,
                                    TextAlignment alignment) {
    // The ink is opaque whatever color.a holds.
    const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    const float width = block.Width();
    std::vector<Piece> pieces;
    float top = 0;
    float bottom = block.Height();
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const LaidLine& line = block.lines[i];
        const float offset = LineOffset(width, line.width, alignment);
        for (const LaidRun& run : line.runs) {
            Surface surface = RenderRun(run, block.pixelSize, bold, ink);
            if (!surface) continue;
            TTF_Font* font = FontLibrary::Open(run.face, block.pixelSize, bold);
            const float ascent = static_cast<float>(TTF_FontAscent(font)) *
                                 FontLibrary::Scale(run.face, block.pixelSize);
            // Puts the run's baseline on the line's: with a block ascent of 24 and a scaled run
            // ascent of 28, a run on the first line starts at -4, and top moves up to -4 with it.
            const float y = static_cast<float>(i) * block.lineHeight + block.ascent - ascent;
            top = std::min(top, y);
            bottom = std::max(bottom, y + static_cast<float>(surface->h));
            pieces.push_back(
                {std::move(surface), static_cast<int>(std::lround(offset + run.x)), y});
        }
    }
    if (pieces.empty()) return {};
    int surfaceWidth = static_cast<int>(std::ceil(width));
    // A drawn run can end past the laid-out width, if only through rounding; without the widening
    // CopyInk would clip its last columns.
    for (const Piece& piece : pieces)
        surfaceWidth = std::max(surfaceWidth, piece.x + piece.surface->w);
    Surface out = Blank(surfaceWidth, static_cast<int>(std::ceil(bottom - top)));
    if (!out) return {};
    SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
    for (const Piece& piece : pieces)
        CopyInk(*piece.surface, *out, piece.x, static_cast<int>(std::lround(piece.y - top)));
    return {out.release(), top};
}

}  // namespace kage
