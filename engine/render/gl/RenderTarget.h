#pragma once
// A framebuffer object with an RGBA8 colour buffer and, if asked, a depth buffer. Without
// multisampling the colour is a texture that later passes can read; with it, both buffers are
// multisampled renderbuffers that must be resolved into a plain target before reading.
#include <epoxy/gl.h>

namespace kage::gl {

class RenderTarget {
  public:
    RenderTarget(int width, int height, int samples, bool withDepth);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Draws go here from now on, over the whole target.
    void Bind() const;
    // Copies (and resolves) the colour into `target` of the same size.
    void ResolveInto(const RenderTarget& target) const;

    [[nodiscard]] bool Fits(int width, int height, int samples) const {
        return width_ == width && height_ == height && samples_ == samples;
    }
    [[nodiscard]] GLuint framebuffer() const { return framebuffer_; }
    [[nodiscard]] GLuint colorTexture() const { return colorTexture_; }  // 0 when multisampled
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

  private:
    int width_;
    int height_;
    int samples_;
    GLuint framebuffer_ = 0;
    GLuint colorTexture_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
};

}  // namespace kage::gl
