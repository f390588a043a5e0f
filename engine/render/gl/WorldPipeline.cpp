/*
 * Renders a frame in a fixed order: the sun's depth into the shadow map, then opaque meshes, sky
 * and translucent meshes into the multisampled scene_ or, without multisampling, straight into
 * picture_. Whatever the route, the world ends up in picture_, where bloom and then the canvas are
 * added. Read and Show only copy from picture_, so a Draw must come first. The passes share OpenGL
 * state and lean on what earlier ones left set, so their order and the state they restore matter.
 */
#include "engine/render/gl/WorldPipeline.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/gl/Shaders.h"

namespace kage::gl {
namespace {

// The result is a temporary whose c_str() lasts just through the ShaderProgram constructor call it
// is passed to.
std::string Instanced(const char* body) { return std::string(shaders::kInstanceInputs) + body; }

glm::vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// Apart from unit 0, which the canvas texture uses.
constexpr GLint kShadowUnit = 1;

}  // namespace

WorldPipeline::WorldPipeline()
    : world_(Instanced(shaders::kWorldVertex).c_str(), shaders::kWorldFragment),
      shadow_(Instanced(shaders::kShadowVertex).c_str(), shaders::kShadowFragment),
      sky_(shaders::kFullScreenVertex, shaders::kSkyFragment),
      canvasProgram_(shaders::kFullScreenVertex, shaders::kCanvasFragment) {
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenTextures(1, &canvasTexture_);
    glBindTexture(GL_TEXTURE_2D, canvasTexture_);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
}

WorldPipeline::~WorldPipeline() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteTextures(1, &canvasTexture_);
}

// Targets are remade only when size or sample count no longer fits. A request for 8 samples on a
// driver that allows 4 becomes 4.
void WorldPipeline::PrepareTargets(int width, int height, int samples) {
    samples = std::min(samples, maxSamples_);
    if (samples > 0 && (!scene_ || !scene_->Fits(width, height, samples)))
        scene_ = std::make_unique<RenderTarget>(width, height, samples, true);
    // An empty scene_ is what tells DrawWorld to draw into picture_ directly.
    if (samples == 0) scene_.reset();
    if (!picture_ || !picture_->Fits(width, height, 0))
        picture_ = std::make_unique<RenderTarget>(width, height, 0, true);
}

WorldStats WorldPipeline::Draw(const std::optional<WorldView>& view, SDL_Surface* canvas,
                               int width, int height, RenderQuality quality, bool bloom) {
    WorldStats stats;
    PrepareTargets(width, height, quality.samples);
    if (view) {
        stats.objects = view->objects;
        DrawWorld(*view, quality, stats);
        if (bloom) {
            // A core context cannot draw without a vertex array bound, even when no attributes are
            // read.
            glBindVertexArray(emptyVertexArray_);
            bloom_.Apply(*picture_);
            glBindVertexArray(0);
        }
    }
    // Nothing clears the picture's colour when there is no view, so a see-through canvas would
    // blend with leftover contents.
    if (canvas) DrawCanvas(canvas);
    meshes_.DropUnused();
    return stats;
}

void WorldPipeline::DrawWorld(const WorldView& view, RenderQuality quality, WorldStats& stats) {
    // Comes first because the opaque pass samples the map; the target is bound afterwards since
    // shadow drawing redirects output.
    if (view.sun.shadows) DrawShadows(view, stats);
    const RenderTarget& target = scene_ ? *scene_ : *picture_;
    target.Bind();
    glClearDepth(1.0);
    // Colour needs no clear: the sky fills the pixels that no opaque mesh covered.
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawOpaque(view, quality, stats);
    DrawSky(view);
    DrawTranslucent(view, stats);
    // Must precede bloom and canvas, which work on picture_ and would otherwise be overwritten.
    if (scene_) scene_->ResolveInto(*picture_);
}

void WorldPipeline::DrawShadows(const WorldView& view, WorldStats& stats) {
    if (!shadowMap_ || shadowMap_->size() != view.sun.shadowMapSize)
        shadowMap_ = std::make_unique<ShadowMap>(view.sun.shadowMapSize);
    shadowMap_->BeginDrawing();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides: thin and open shapes must shadow too.
    glDisable(GL_CULL_FACE);
    shadow_.Use();
    shadow_.Set("sunViewProjection", view.sun.viewProjection);
    meshes_.Draw(view.casters, view.meshes, stats);
}

// Runs after the opaque meshes so that only uncovered pixels are shaded. Its depth of 1 equals the
// cleared value, so GL_LEQUAL lets it pass there, where GL_LESS would reject it.
void WorldPipeline::DrawSky(const WorldView& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("depth", 1.0f);
    sky_.Set("inverseViewProjection", glm::inverse(view.projection * view.view));
    sky_.Set("top", Rgb(RenderSettings::skyTopColor));
    sky_.Set("horizon", Rgb(RenderSettings::skyHorizonColor));
    sky_.Set("ground", Rgb(RenderSettings::skyGroundColor));
    FullScreenTriangle();
    // Depth clears obey the mask too, so it has to be on again before the next frame's clear. The
    // translucent and shadow passes set no depth function themselves and rely on GL_LESS.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void WorldPipeline::DrawOpaque(const WorldView& view, RenderQuality quality, WorldStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The view matrix mirrors z (the engine's world is left-handed), which turns the meshes'
    // outward faces clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    world_.Use();
    world_.Set("viewProjection", view.projection * view.view);
    world_.Set("sunViewProjection", view.sun.viewProjection);
    world_.Set("eye", view.eye);
    world_.Set("sunDirection", view.sun.direction);
    world_.Set("sunColor", view.sun.color);
    world_.Set("ambient", Rgb(RenderSettings::ambientLight));
    world_.Set("shadows", view.sun.shadows ? 1 : 0);
    world_.Set("shadowMap", kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // With shadows on, DrawShadows has already made the map; with shadows off it may not exist, so
    // it is not touched.
    glBindTexture(GL_TEXTURE_2D, view.sun.shadows ? shadowMap_->texture() : 0);
    // One texel's width in texture coordinates: a 2048 map gives about 0.00049.
    world_.Set("shadowTexel", 1.0f / static_cast<float>(view.sun.shadowMapSize));
    world_.Set("softShadows", quality.softShadows ? 1 : 0);
    world_.Set("fogColor", Rgb(RenderSettings::skyHorizonColor));
    // Fog ends no later than the far plane: an end of 300 with a far clip of 200 becomes 200. It
    // shares the horizon's colour, so distant meshes fade towards the sky.
    float fogEnd = std::min(RenderSettings::fogEndDistance, view.farClip);
    world_.Set("fogRange", RenderSettings::fog ? glm::vec2(RenderSettings::fogStartDistance, fogEnd)
                                               : glm::vec2(0));
    meshes_.Draw(view.opaque, view.meshes, stats);
}

// After the sky, over it; the world program's uniforms are still set.
void WorldPipeline::DrawTranslucent(const WorldView& view, WorldStats& stats) {
    if (view.translucent.instances.empty()) return;
    world_.Use();
    glEnable(GL_DEPTH_TEST);
    // The sky pass turned culling off; the winding and culled side chosen by the opaque pass still
    // apply.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The picture stays opaque: translucent surfaces blend colour only.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Still tested against opaque depth, but not written, so one translucent surface does not hide
    // another drawn later.
    glDepthMask(GL_FALSE);
    meshes_.Draw(view.translucent, view.meshes, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

void WorldPipeline::DrawCanvas(SDL_Surface* canvas) {
    picture_->Bind();
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, canvasTexture_);
    // OpenGL counts row length in pixels and SDL's pitch is in bytes: a pitch of 5120 is 1280
    // pixels. It is reset after the upload so that other textures are not read with this stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, canvas->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, canvas->w, canvas->h, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 canvas->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glEnable(GL_BLEND);
    // Premultiplied colour already contains its alpha, so it is added whole: half-transparent
    // white, stored as 128, adds 128 to about half of what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    canvasProgram_.Use();
    canvasProgram_.Set("canvas", 0);
    FullScreenTriangle();
    glDisable(GL_BLEND);
}

void WorldPipeline::FullScreenTriangle() const {
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// OpenGL returns the bottom row first, so rows are copied in reverse: at height 720, surface row 0
// takes row 719. Rows are copied one by one because the surface's pitch may be wider than the
// picture's row.
void WorldPipeline::Read(SDL_Surface* surface) const {
    int w = picture_->width();
    int h = picture_->height();
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(pixels + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    rows.data() + static_cast<size_t>(h - 1 - y) * rowBytes, rowBytes);
    }
}

void WorldPipeline::Show(int x, int y, int width, int height) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor rectangle would limit both the clear and the blit. The clear covers the whole
    // window, leaving black bars wherever the picture's rectangle does not reach.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->framebuffer());
    glBlitFramebuffer(0, 0, picture_->width(), picture_->height(), x, y, x + width, y + height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace kage::gl
