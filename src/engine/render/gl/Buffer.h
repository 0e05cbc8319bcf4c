#pragma once

#include <cstddef>
#include <span>

namespace Engine::Gl {

/// Vertices or indices on the graphics device.
class Buffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    Buffer(Kind kind, Usage usage);
    Buffer(const Buffer&) = delete;
    ~Buffer();

    /// Binding indices attaches them to the vertex array that is bound.
    void Bind() const;

    /// Binds the buffer and replaces its content with a contiguous range.
    template <class Range>
    void Upload(const Range& items) {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    unsigned _id = 0;
    unsigned _target;
    unsigned _usage;
};

}  // namespace Engine::Gl
