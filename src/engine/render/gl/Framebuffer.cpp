/*
 * Owns a GL framebuffer that draws into its own renderbuffers or into textures that belong to
 * others. Constructors bind the new framebuffer and leave it bound. The copying methods bind
 * source and target separately, then leave the target bound for both reading and drawing.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include "engine/platform/DeviceThread.h"
#include "engine/render/gl/Texture.h"

namespace Engine::Gl {

Framebuffer::Framebuffer(int width, int height, int samples, bool hasAlpha) : _width(width), _height(height) {
    DeviceThread::Require("a framebuffer made");
    glGenFramebuffers(1, &_id);
    glGenRenderbuffers(_storage.size(), _storage.data());
    // Attachments go to whichever framebuffer is bound, so this has to come before them.
    Bind();
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        // Zero samples asks GL for ordinary storage, so one call serves both cases.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    attach(_storage[0], hasAlpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(_storage[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Framebuffer::Framebuffer(const Texture& depth) : _width(depth.Width()), _height(depth.Height()) {
    DeviceThread::Require("a framebuffer made");
    glGenFramebuffers(1, &_id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

Framebuffer::Framebuffer(const Texture& color, const Texture& depth) : _width(color.Width()), _height(color.Height()) {
    DeviceThread::Require("a framebuffer made");
    glGenFramebuffers(1, &_id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

Framebuffer::~Framebuffer() {
    DeviceThread::Require("a framebuffer freed");
    glDeleteFramebuffers(1, &_id);
    // Framebuffers made from textures still hold zeros here, which GL ignores. The textures
    // themselves are not deleted.
    glDeleteRenderbuffers(_storage.size(), _storage.data());
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _width, _height);
}

void Framebuffer::ResolveInto(unsigned target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // The rectangles match because GL does not scale while it resolves several samples into one.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The viewport stays as it was, since a bare id does not tell the target's size.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void Framebuffer::CopyDepthInto(const Framebuffer& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target._id);
    // GL accepts only nearest filtering when depth is copied.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Unlike `ResolveInto`, this also sets the viewport to the target's.
    target.Bind();
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap(_width, _height);
    // Changes the reading side alone, so drawing goes on into whatever was bound for it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // GL hands over the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace Engine::Gl
