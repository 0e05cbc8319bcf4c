#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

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

    /// Reads back what the device holds, waiting until it has drawn what it was given: for checking it, not for a
    /// frame.
    template <class Item>
    std::vector<Item> Download() const {
        const std::vector<std::byte> bytes = DownloadBytes();
        std::vector<Item> items(bytes.size() / sizeof(Item));
        std::memcpy(items.data(), bytes.data(), items.size() * sizeof(Item));
        return items;
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);
    std::vector<std::byte> DownloadBytes() const;

    unsigned _id = 0;
    unsigned _target;
    unsigned _usage;
    size_t _size = 0;
};

}  // namespace Engine::Gl
