#include "engine/render/CanvasRenderer.h"

#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/PngFile.h"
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

SDL_Surface* CanvasRenderer::Render() {
    Target& t = TheTarget();
    if (!t.painter) return nullptr;
    SDL_RenderSetClipRect(t.renderer, nullptr);
    SDL_SetRenderDrawColor(t.renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(t.renderer);
    for (const UiElement& element : UiDrawList::Build()) t.painter->Paint(element);
    SDL_RenderFlush(t.renderer);
    return t.surface;
}

bool CanvasRenderer::SaveScreenshot(const std::filesystem::path& file) {
    auto fail = [&](const std::string& why) {
        Debug::LogError("Screenshot cannot be written to " + file.string() + ": " + why);
        return false;
    };
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return fail(error.message());
    SDL_Surface* surface = Render();
    if (surface == nullptr) return fail("nothing was drawn");
    const auto written = PngFile::Write(surface, file);
    if (!written) return fail(written.error());
    return true;
}

}  // namespace kage
