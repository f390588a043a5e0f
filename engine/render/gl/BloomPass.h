#pragma once
// The bloom colour effect: what is brighter than a threshold is blurred at half size and added
// back onto the picture, so emissive and sunlit bright surfaces glow.
#include <memory>

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace kage::gl {

class BloomPass {
  public:
    BloomPass();

    // Adds the glow of `picture` (a plain target) onto it. Needs a bound empty vertex array.
    void Apply(const RenderTarget& picture);

  private:
    void FullScreen(ShaderProgram& program, GLuint texture);

    ShaderProgram bright_;
    ShaderProgram blur_;
    ShaderProgram add_;
    std::unique_ptr<RenderTarget> a_;
    std::unique_ptr<RenderTarget> b_;
};

}  // namespace kage::gl
