#pragma once

#include <cstddef>
#include <initializer_list>

namespace Engine::Gl {

class Buffer;

/// Where one shader input lies in a vertex. The unit types reach the shader as 0..1 and -1..1.
struct Attribute {
    enum class Type { Float, UnitByte, SignedUnitByte, Byte };

    int Location;
    int Components;
    Type Format;
    size_t Offset;
};

/// The buffers and the layout of one kind of draw.
class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    VertexArray();
    VertexArray(const VertexArray&) = delete;
    ~VertexArray();

    void Bind() const;

    /// Binds the array and reads the attributes from the buffer, starting `start` bytes into it.
    void Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                Rate rate = Rate::PerVertex, size_t start = 0);

private:
    unsigned _id = 0;
};

}  // namespace Engine::Gl
