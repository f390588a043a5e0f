#pragma once
// The sun's depth from above: a square depth texture that the world pass samples with
// hardware comparison (GL_COMPARE_REF_TO_TEXTURE, linear, so taps are filtered).
#include <epoxy/gl.h>

namespace kage::gl {

class ShadowMap {
  public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Draws go into the map from now on; it starts cleared to the farthest depth.
    void BeginDrawing() const;
    [[nodiscard]] GLuint texture() const { return texture_; }
    [[nodiscard]] int size() const { return size_; }

  private:
    int size_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
};

}  // namespace kage::gl
