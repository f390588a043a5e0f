#pragma once
// The world renderer's OpenGL side: sky, sun shadow map, lit and fogged meshes, translucent
// surfaces, bloom, and the canvas on top, drawn into an offscreen picture that is read back or
// shown in a window. Made and used with a current 3.3 core context.
#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "engine/render/RenderQuality.h"
#include "engine/render/WorldView.h"
#include "engine/render/WorldStats.h"
#include "engine/render/gl/BloomPass.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShadowMap.h"

namespace kage::gl {

class WorldPipeline {
  public:
    // Throws std::runtime_error when the shaders or targets cannot be made.
    WorldPipeline();
    ~WorldPipeline();
    WorldPipeline(const WorldPipeline&) = delete;
    WorldPipeline& operator=(const WorldPipeline&) = delete;

    // Draws a picture of width x height: the world of `view` and the `canvas` (ARGB8888,
    // premultiplied, any size: stretched over the picture) over it. Without a view the canvas
    // must be opaque.
    WorldStats Draw(const std::optional<WorldView>& view, SDL_Surface* canvas, int width,
                    int height, RenderQuality quality, bool bloom);
    // The last picture into `surface` (ARGB8888 of the picture's size), top row first.
    void Read(SDL_Surface* surface) const;
    // The last picture onto the default framebuffer at `x, y, width, height` (window pixels
    // from the bottom left), scaled smoothly.
    void Show(int x, int y, int width, int height) const;

  private:
    void PrepareTargets(int width, int height, int samples);
    void DrawWorld(const WorldView& view, RenderQuality quality, WorldStats& stats);
    void DrawShadows(const WorldView& view, WorldStats& stats);
    void DrawSky(const WorldView& view);
    void DrawOpaque(const WorldView& view, RenderQuality quality, WorldStats& stats);
    void DrawTranslucent(const WorldView& view, WorldStats& stats);
    void DrawCanvas(SDL_Surface* canvas);
    void FullScreenTriangle() const;

    ShaderProgram world_;
    ShaderProgram shadow_;
    ShaderProgram sky_;
    ShaderProgram canvasProgram_;
    MeshBuffers meshes_;
    BloomPass bloom_;
    std::unique_ptr<RenderTarget> scene_;    // multisampled, when multisampling is on
    std::unique_ptr<RenderTarget> picture_;  // plain: what is read or shown
    std::unique_ptr<ShadowMap> shadowMap_;
    GLuint emptyVertexArray_ = 0;
    GLuint canvasTexture_ = 0;
    int maxSamples_ = 0;
};

}  // namespace kage::gl
