/*
 * Wraps one GL texture from creation to deletion, with LayoutOf as the single place that turns a
 * format into GL's stored format, channels and component type. The constructor and Update both
 * take their layout from it, so an upload matches the storage. Creating, updating and making
 * mipmaps all bind on unit 0, which replaces that unit's binding and leaves it active.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include "engine/platform/DeviceThread.h"

namespace Engine::Gl {
namespace {

struct Layout {
    GLint Stored;
    GLenum Channels;
    GLenum Type;
};

Layout LayoutOf(Texture::Format format) {
    if (format == Texture::Format::Rgba) return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::SceneDepth) return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
}

}  // namespace

Texture::Texture(int width, int height, Format format, const uint8_t* pixels)
    : _width(width), _height(height), _format(format) {
    DeviceThread::Require("a texture made");
    const Layout layout = LayoutOf(format);
    glGenTextures(1, &_id);
    Bind();
    // GL expects rows padded to 4 bytes by default; a `Red` row 3 pixels wide has only 3, and the
    // rows after it would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.Stored, width, height, 0, layout.Channels, layout.Type, pixels);
    // A depth texture read without comparison is incomplete under linear filtering, so
    // `SceneDepth` has to stay on nearest.
    const GLint filter = format == Format::SceneDepth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() {
    DeviceThread::Require("a texture freed");
    glDeleteTextures(1, &_id);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) {
    const Layout layout = LayoutOf(_format);
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout.Channels, layout.Type, pixels);
}

void Texture::GenerateMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    // Set only once the levels exist: with this filter and no mipmaps the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace Engine::Gl
