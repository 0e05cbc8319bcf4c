#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "presentation/environment/VersionStyleSettings.h"

namespace Borea {

/// How a variation turns the world, and what it adds.
struct VariationValue {
    /// Degrees about the up axis.
    float Angle = 0;
    /// Inactive in the template.
    std::vector<Ref<SceneObject>> Objects;

    void Describe(Fields& field);
};

/// Makes several expedition levels of one world. It turns its own object, so it belongs on the world's top one.
/// A variation or a style that it does not know changes nothing.
class VersionsBehaviour final : public InjectContextBehaviour {
public:
    /// The style of a level that names none.
    static constexpr char StyleDefaultKey[] = "default";

    void Describe(Fields& field) override;

    /// Comes before the navigation mesh is built.
    void ApplyRotate(const std::optional<ExpeditionLevelVersion>& level);
    /// Comes after the environment, whose fog a style replaces.
    void ApplyValues(const std::optional<ExpeditionLevelVersion>& level);

    std::vector<std::string> AllVariationsIds() const { return _variations.Keys(); }
    void SetAllObjectsActive(bool isActive);

private:
    const VariationValue* VariationOf(const std::optional<ExpeditionLevelVersion>& level) const;

    OrderedMap<std::string, VariationValue> _variations;
    OrderedMap<std::string, VersionStyleSettings> _styles;
};

}  // namespace Borea
