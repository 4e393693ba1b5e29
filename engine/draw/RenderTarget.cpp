/*
 * Owns two framebuffers: one the scene is drawn into and a plain one that pixels are read from.
 * With multisampling, readPixels resolves the first into the second itself; with the edge filter,
 * finishFrame has to run after drawing and before reading, because that pass is what fills the
 * second. create checks both framebuffers and returns null if either is incomplete.
 */
#include "engine/draw/RenderTarget.h"

#include "engine/compat/Gl.h"

#include "engine/draw/EdgeFilter.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kWantedSamples = 4;

// Leaves the new framebuffer bound, which create relies on when it checks completeness right
// after. A depth of 0 means no depth attachment.
GLuint makeFramebuffer(GLuint color, GLuint depth, bool colorIsTexture = false) {
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    if (colorIsTexture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return fb;
}

// With samples 0 the multisample call makes ordinary single-sample storage, so one helper serves
// both kinds.
GLuint makeRenderbuffer(int samples, GLenum format, int width, int height) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return rb;
}

// Allocates storage without contents. The nearest minifying filter also matters for completeness:
// the default one expects mipmaps, and this texture has only level 0.
GLuint makeTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The filter reads whole pixels; the edges repeat the border ones.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, Antialiasing antialiasing,
                                                   std::string& why) {
    auto target = std::unique_ptr<RenderTarget>(new RenderTarget());
    target->width_ = width;
    target->height_ = height;
    target->antialiasing_ = antialiasing;
    if (antialiasing == Antialiasing::Multisample) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Takes at most 4: a driver limit of 8 gives 4, a limit of 2 gives 2. Colour and depth
        // both use this number, since attachments with different sample counts make the
        // framebuffer incomplete.
        target->samples_ = std::clamp(maxSamples, 0, kWantedSamples);
        target->colorBuffer_ = makeRenderbuffer(target->samples_, GL_RGBA8, width, height);
        target->depthBuffer_ = makeRenderbuffer(target->samples_, GL_DEPTH_COMPONENT24, width, height);
        target->drawFramebuffer_ = makeFramebuffer(target->colorBuffer_, target->depthBuffer_);
    } else {
        target->colorTexture_ = makeTexture(width, height);
        target->depthBuffer_ = makeRenderbuffer(0, GL_DEPTH_COMPONENT24, width, height);
        target->drawFramebuffer_ = makeFramebuffer(target->colorTexture_, target->depthBuffer_, true);
    }
    // Checked now, while the draw framebuffer is still bound; making the resolve framebuffer below
    // binds that one instead.
    const bool drawOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    target->resolveBuffer_ = makeRenderbuffer(0, GL_RGBA8, width, height);
    target->resolveFramebuffer_ = makeFramebuffer(target->resolveBuffer_, 0);
    const bool resolveOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!drawOk || !resolveOk) {
        why = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
              " offscreen framebuffer";
        return nullptr;
    }
    return target;
}

RenderTarget::~RenderTarget() {
    const GLuint framebuffers[] = {drawFramebuffer_, resolveFramebuffer_};
    const GLuint renderbuffers[] = {colorBuffer_, depthBuffer_, resolveBuffer_};
    // Names still 0, such as the texture of a multisampled target, are ignored by the delete
    // calls.
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
    glDeleteTextures(1, &colorTexture_);
}

void RenderTarget::finishFrame(EdgeFilter* filter) {
    if (filter) filterInto(*filter, resolveFramebuffer_);
}

void RenderTarget::filterInto(EdgeFilter& filter, unsigned framebuffer) {
    if (antialiasing_ == Antialiasing::EdgeFilter) filter.apply(colorTexture_, width_, height_, framebuffer);
}

std::vector<std::uint8_t> RenderTarget::readPixels() {
    if (antialiasing_ == Antialiasing::Multisample) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    const auto row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height_));
    // Rows are packed tightly, as the row size assumes: an alignment of 8 left from elsewhere
    // would pad a 3-pixel row from 12 to 16 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL's rows start at the bottom.
    std::vector<std::uint8_t> flipped(pixels.size());
    // Row y comes from height - 1 - y: with 3 rows, 0 takes 2, 1 takes 1 and 2 takes 0.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &pixels[static_cast<std::size_t>(height_ - 1 - y) * row], row);
    return flipped;
}

}  // namespace engine
