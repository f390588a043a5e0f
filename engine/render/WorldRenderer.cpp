/*
 * Produces the frame through a WorldPipeline made on first use and kept in a static State. Draw
 * leaves the picture in the pipeline for Show, while Capture reads it back into a surface and
 * returns the bare canvas when that cannot be done. Both zero the stats first, then go through
 * Pipeline and DrawWith. A std::runtime_error in either ends in GiveUp, after which no pipeline is
 * made again.
 */
#include "engine/render/WorldRenderer.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldView.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/WorldPipeline.h"

namespace kage {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct State {
    std::unique_ptr<gl::WorldPipeline> pipeline;
    // Shutdown does not clear this, so a failure outlasts closing and reopening the window.
    bool broken = false;  // the pipeline could not be made: canvas only from now on
    std::unique_ptr<SDL_Surface, SurfaceDeleter> frame;
    WorldStats stats;
};

State& TheState() {
    static State state;
    return state;
}

// Logged once; the canvas alone is the frame for the rest of the run.
void GiveUp(const std::string& why) {
    State& s = TheState();
    s.broken = true;
    s.pipeline.reset();
    Debug::LogError("The world renderer stops: " + why + "; only the canvas is drawn");
}

gl::WorldPipeline* Pipeline() {
    State& s = TheState();
    // A context that cannot be made current does not set broken, so the next frame tries again.
    if (s.broken || !gl::GlContext::MakeCurrent()) return nullptr;
    if (!s.pipeline) {
        try {
            s.pipeline = std::make_unique<gl::WorldPipeline>();
        } catch (const std::runtime_error& e) {
            // GiveUp leaves pipeline null, so the return below reports the failure.
            GiveUp(e.what());
        }
    }
    return s.pipeline.get();
}

std::optional<WorldView> ViewFor(int width, int height) {
    // Callers have already refused sizes below 1, so height is not zero. 1280 x 720 gives an
    // aspect of about 1.78.
    return WorldView::Build(static_cast<float>(width) / static_cast<float>(height),
                            RenderQuality::Current().shadowMapSize);
}

SDL_Surface* FrameSurface(int width, int height) {
    auto& frame = TheState().frame;
    // Reused while the size stays the same; a new size frees the old surface, and pointers from
    // earlier Capture calls end with it.
    if (!frame || frame->w != width || frame->h != height) {
        frame.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    return frame.get();
}

// The world under the canvas, or the canvas on black when there is no main camera. False when
// the pipeline failed (a target that cannot be made) and is gone.
bool DrawWith(gl::WorldPipeline& pipeline, const std::optional<WorldView>& view, int width,
              int height) {
    RenderQuality quality = RenderQuality::Current();
    // With a view the canvas background is clear, so the world shows through it.
    SDL_Surface* canvas =
        CanvasRenderer::Render(view ? CanvasBackground::Clear : CanvasBackground::Dark);
    try {
        TheState().stats =
            pipeline.Draw(view, canvas, width, height, quality, RenderSettings::bloom);
        return true;
    } catch (const std::runtime_error& e) {
        // This destroys the object that pipeline refers to, so nothing may use the reference
        // afterwards.
        GiveUp(e.what());
        return false;
    }
}

}  // namespace

bool WorldRenderer::Draw(int width, int height) {
    TheState().stats = {};
    if (width < 1 || height < 1) return false;
    gl::WorldPipeline* pipeline = Pipeline();
    // A missing camera is not a failure: the empty view goes on to the pipeline, which draws the
    // canvas alone.
    return pipeline != nullptr && DrawWith(*pipeline, ViewFor(width, height), width, height);
}

SDL_Surface* WorldRenderer::Capture(int width, int height) {
    TheState().stats = {};
    if (width < 1 || height < 1) return nullptr;
    auto view = ViewFor(width, height);
    // Unlike Draw, no camera means no OpenGL at all: the canvas is returned at its own size, not
    // width x height.
    gl::WorldPipeline* pipeline = view ? Pipeline() : nullptr;
    SDL_Surface* frame = pipeline ? FrameSurface(width, height) : nullptr;
    if (frame == nullptr || !DrawWith(*pipeline, view, width, height))
        return CanvasRenderer::Render();
    TheState().pipeline->Read(frame);
    return frame;
}

void WorldRenderer::Show(int x, int y, int width, int height) {
    if (TheState().pipeline) TheState().pipeline->Show(x, y, width, height);
}

const WorldStats& WorldRenderer::lastFrame() { return TheState().stats; }

void WorldRenderer::Shutdown() {
    State& s = TheState();
    // The pipeline must go before GlContext::Shutdown, since its OpenGL objects need a live
    // context to be freed.
    s.pipeline.reset();
    s.frame.reset();
    s.stats = {};
    gl::GlContext::Shutdown();
}

}  // namespace kage
