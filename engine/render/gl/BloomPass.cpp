/*
 * Draws the glow in four full-screen draws: the picture's bright parts go into a_, a blur along x
 * goes from a_ to b_, a blur along y goes back into a_, and a_ is added onto the picture. The two
 * half-size targets are kept between calls and remade when the size changes. Apply leaves the
 * picture bound, with depth testing and blending off.
 */
#include "engine/render/gl/BloomPass.h"

#include <algorithm>

#include "engine/render/gl/Shaders.h"

namespace kage::gl {
namespace {

constexpr float kThreshold = 0.75f;
constexpr float kStrength = 0.9f;

}  // namespace

BloomPass::BloomPass()
    : bright_(shaders::kFullScreenVertex, shaders::kBrightFragment),
      blur_(shaders::kFullScreenVertex, shaders::kBlurFragment),
      add_(shaders::kFullScreenVertex, shaders::kCopyFragment) {}

void BloomPass::FullScreen(ShaderProgram& program, GLuint texture) {
    program.Use();
    program.Set("source", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void BloomPass::Apply(const RenderTarget& picture) {
    int w = std::max(1, picture.width() / 2);
    int h = std::max(1, picture.height() / 2);
    // A 1281 x 721 picture gets 640 x 360 targets. Both are made together at one size, so checking
    // a_ covers b_.
    if (!a_ || !a_->Fits(w, h, 0)) {
        a_ = std::make_unique<RenderTarget>(w, h, 0, false);
        b_ = std::make_unique<RenderTarget>(w, h, 0, false);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    a_->Bind();
    bright_.Use();
    bright_.Set("threshold", kThreshold);
    FullScreen(bright_, picture.colorTexture());
    b_->Bind();
    blur_.Use();
    // One texel in texture coordinates: 1/640 when w is 640.
    blur_.Set("step", glm::vec2(1.0f / static_cast<float>(w), 0));
    FullScreen(blur_, a_->colorTexture());
    a_->Bind();
    blur_.Set("step", glm::vec2(0, 1.0f / static_cast<float>(h)));
    FullScreen(blur_, b_->colorTexture());
    picture.Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    add_.Use();
    add_.Set("strength", kStrength);
    FullScreen(add_, a_->colorTexture());
    glDisable(GL_BLEND);
}

}  // namespace kage::gl
