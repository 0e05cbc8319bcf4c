#include "engine/render/gl/Buffer.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

Buffer::Buffer(Kind kind, Usage usage)
    : _target(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenBuffers(1, &_id);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &_id);
}

void Buffer::Bind() const {
    glBindBuffer(_target, _id);
}

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), _usage);
}

}  // namespace Engine::Gl
