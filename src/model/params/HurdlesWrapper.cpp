/*
 * Finds a hurdle's configuration by its type through a map.
 */
#include "model/params/HurdlesWrapper.h"

namespace Borea {

HurdlesWrapper::Lookup HurdlesWrapper::AsCached(const List<HurdleValue>& values) {
    Lookup lookup;
    for (const Shared<HurdleValue>& value : values) lookup[value->Type()] = value;
    return lookup;
}

Shared<HurdleValue> HurdlesWrapper::AsValue(std::string_view type) const {
    // Built once: later changes to `Values` do not reach a look-up that already exists.
    if (!_lookup) _lookup = AsCached(Values);
    const auto found = _lookup->find(type);
    return found != _lookup->end() ? found->second : nullptr;
}

}  // namespace Borea
