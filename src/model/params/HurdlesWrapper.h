#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "model/objects/HurdleValue.h"

namespace Borea {

/// Kinds of hurdles and their groups.
class HurdlesWrapper {
public:
    using Lookup = std::map<std::string, Shared<HurdleValue>, std::less<>>;

    List<HurdleValue> Values;
    List<HurdleGroup> Groups;

    /// By lower-cased type. A later entry replaces an earlier one of its type.
    static Lookup AsCached(const List<HurdleValue>& values);

    /// The entry of a lower-case type, or none. The look-up is built on first use.
    Shared<HurdleValue> AsValue(std::string_view type) const;

    static void Fields(auto&& field) {
        field("values", &HurdlesWrapper::Values);
        field("groups", &HurdlesWrapper::Groups);
    }

private:
    mutable std::optional<Lookup> _lookup;
};

}  // namespace Borea
