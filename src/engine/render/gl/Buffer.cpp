#include "engine/render/gl/Buffer.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <stdexcept>

#include "engine/platform/DeviceThread.h"

namespace Engine::Gl {

Buffer::Buffer(Kind kind, Usage usage)
    : _target(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    DeviceThread::Require("a buffer made");
    glGenBuffers(1, &_id);
}

Buffer::~Buffer() {
    DeviceThread::Require("a buffer freed");
    glDeleteBuffers(1, &_id);
}

void Buffer::Bind() const {
    glBindBuffer(_target, _id);
}

// New storage is asked for before it is filled: a device that may still be drawing from the old one then need not
// wait until it is done (a software device would otherwise finish everything it was given first).
void Buffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    const auto size = static_cast<GLsizeiptr>(bytes.size());
    glBufferData(_target, size, nullptr, _usage);
    if (size > 0) glBufferSubData(_target, 0, size, bytes.data());
    _size = bytes.size();
}

// Through the copy target, so that no vertex array's indices change.
std::vector<std::byte> Buffer::DownloadBytes() const {
    std::vector<std::byte> bytes(_size);
    if (_size == 0) return bytes;
    glBindBuffer(GL_COPY_READ_BUFFER, _id);
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(_size), GL_MAP_READ_BIT);
    if (mapped) std::memcpy(bytes.data(), mapped, _size);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    if (!mapped) throw std::runtime_error("the device did not hand back a buffer");
    return bytes;
}

}  // namespace Engine::Gl
