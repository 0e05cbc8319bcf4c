#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// One of at most 32 named groups of objects. A name gets its number when it is first used.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    static Layer Named(std::string_view name);

    int Index() const { return _index; }
    std::string Name() const;

    friend bool operator==(Layer, Layer) = default;

private:
    std::uint8_t _index = 0;
};

/// A set of layers, for queries and cameras.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (Bits >> layer.Index()) & 1; }
    LayerMask With(Layer layer) const { return {Bits | 1u << layer.Index()}; }
};

}  // namespace Engine
