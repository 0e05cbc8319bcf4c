/*
 * Records in a GL vertex array how a shader's inputs are read from buffers. Attach can be called
 * for several buffers, such as one of vertices and one of instances, because each attribute
 * remembers the buffer that was bound when its pointer was set.
 */
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>

#include "engine/platform/DeviceThread.h"
#include "engine/render/gl/Buffer.h"

namespace Engine::Gl {
namespace {

GLenum ComponentType(Attribute::Type type) {
    if (type == Attribute::Type::Float) return GL_FLOAT;
    return type == Attribute::Type::SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

}  // namespace

VertexArray::VertexArray() {
    DeviceThread::Require("a vertex array made");
    glGenVertexArrays(1, &_id);
}

VertexArray::~VertexArray() {
    DeviceThread::Require("a vertex array freed");
    glDeleteVertexArrays(1, &_id);
}

void VertexArray::Bind() const {
    glBindVertexArray(_id);
}

void VertexArray::Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes, Rate rate,
                         size_t start) {
    Bind();
    buffer.Bind();
    for (const auto& [location, components, type, offset] : attributes) {
        // Normalized bytes are scaled, so an unsigned 255 arrives as 1; a plain `Byte` of 5
        // arrives as 5.0.
        const bool normalized = type == Attribute::Type::UnitByte || type == Attribute::Type::SignedUnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, ComponentType(type), normalized, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(start + offset));
        // 1 steps the attribute once an instance, 0 once a vertex. It is written either way, so
        // attaching a location again replaces its old rate.
        glVertexAttribDivisor(location, rate == Rate::PerInstance ? 1 : 0);
    }
}

}  // namespace Engine::Gl
