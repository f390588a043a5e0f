/*
 * Builds a framebuffer whose colour is a texture when samples is 0 and a multisampled renderbuffer
 * otherwise, with optional depth of the same sample count. Drawing starts with Bind; a
 * multisampled target then goes through ResolveInto to reach a texture. The constructor leaves the
 * new framebuffer bound and throws if it is not complete.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

namespace kage::gl {
namespace {

// With samples at 0 the storage is single-sampled, so the depth of a plain target is made here
// too.
GLuint Renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples, bool withDepth)
    : width_(width), height_(height), samples_(samples) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples > 0) {
        colorBuffer_ = Renderbuffer(GL_RGBA8, width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer_);
    } else {
        glGenTextures(1, &colorTexture_);
        glBindTexture(GL_TEXTURE_2D, colorTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Reads past the border repeat the edge texel, so a blur does not pull in colour from the
        // opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_,
                               0);
    }
    if (withDepth) {
        // Attachments must agree in sample count, or the framebuffer is incomplete.
        depthBuffer_ = Renderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("a framebuffer cannot be made");
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is context state, not part of the framebuffer, so it is set on each switch
    // between targets of different sizes.
    glViewport(0, 0, width_, height_);
}

void RenderTarget::ResolveInto(const RenderTarget& target) const {
    // Leaves different framebuffers bound for reading and drawing, so call Bind on the next target
    // before drawing. A multisample resolve cannot scale, hence the need for equal sizes.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, target.width_, target.height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kage::gl
