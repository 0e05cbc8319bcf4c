/*
 * Numbers layer names in order of first use, in a list held by the current Runtime. Nothing here
 * removes a name, so an index stays valid for that list.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <vector>

#include "base/Errors.h"
#include "base/Runtime.h"

namespace Engine {
namespace {

// One for each bit of LayerMask.
constexpr std::size_t MostLayers = 32;

struct LayerNames : std::vector<std::string> {
    // Takes index 0, which a default-constructed Layer has.
    LayerNames() { emplace_back("Default"); }
};

}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = Base::Runtime::Current().Instance<LayerNames>();
    const std::size_t index = std::ranges::find(names, name) - names.begin();
    // A known name has an index of at most 31, so 32 means a new name and a full list.
    if (index == MostLayers) throw Base::InvalidOperationError("there is no room for the layer " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    Layer layer;
    layer._index = static_cast<std::uint8_t>(index);
    return layer;
}

std::string Layer::Name() const {
    return Base::Runtime::Current().Instance<LayerNames>()[_index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layer::Named(name));
    return mask;
}

}  // namespace Engine
