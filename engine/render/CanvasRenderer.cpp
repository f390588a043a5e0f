/*
 * Keeps one software surface, its renderer and a painter in a function-local static, built by the
 * first Render and reused afterwards. Each call clears to the chosen background, sets the
 * painter's mode to match, then paints the elements in the order UiDrawList::Build gives them.
 */
#include "engine/render/CanvasRenderer.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/CanvasPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

namespace kage {
namespace {

constexpr SDL_Color kBackground{11, 11, 14, 255};

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<CanvasPainter> painter;

    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(
            0, Canvas::kReferenceWidth, Canvas::kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr) {
            Debug::LogError(std::string("The canvas cannot be drawn: ") + SDL_GetError());
            return;
        }
        painter = std::make_unique<CanvasPainter>(renderer);
    }
    ~Target() {
        // The painter goes first because its cached textures belong to the renderer destroyed
        // next.
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

Target& TheTarget() {
    static Target target;
    return target;
}

}  // namespace

SDL_Surface* CanvasRenderer::Render(CanvasBackground background) {
    Target& t = TheTarget();
    if (!t.painter) return nullptr;
    // A clip left set by the previous call would cut off this one's painting.
    SDL_RenderSetClipRect(t.renderer, nullptr);
    SDL_Color clear = background == CanvasBackground::Dark ? kBackground : SDL_Color{0, 0, 0, 0};
    SDL_SetRenderDrawColor(t.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(t.renderer);
    t.painter->SetOverWorld(background == CanvasBackground::Clear);
    for (const UiElement& element : UiDrawList::Build()) t.painter->Paint(element);
    // SDL may still hold queued drawing commands, so they must be carried out before the surface
    // is read.
    SDL_RenderFlush(t.renderer);
    return t.surface;
}

}  // namespace kage
