/*
 * Selects a variation and a style from two maps by the names in an expedition level, and applies
 * them to the world. ApplyRotate sets the turn alone; ApplyValues activates the variation's
 * objects and applies the style to the whole scene.
 */
#include "presentation/environment/VersionsBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace Borea {
namespace {

void SetObjectsActive(const VariationValue& variation, bool isActive) {
    for (const Ref<SceneObject>& object : variation.Objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void VariationValue::Describe(Fields& field) {
    field("angle", Angle);
    field("objects", Objects);
}

void VersionsBehaviour::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("variations", _variations);
    field("styles", _styles);
}

void VersionsBehaviour::ApplyRotate(const std::optional<ExpeditionLevelVersion>& level) {
    // Sets the rotation outright instead of adding to it: an angle of 90 applied twice is still
    // 90.
    if (const VariationValue* variation = VariationOf(level)) Owner().SetEulerAngles({0, variation->Angle, 0});
}

void VersionsBehaviour::ApplyValues(const std::optional<ExpeditionLevelVersion>& level) {
    if (!level) return;
    if (const VariationValue* variation = VariationOf(level)) SetObjectsActive(*variation, true);

    // A missing style and an empty one both come out as "", which selects the default entry.
    const std::string name = level->Style.value_or("");
    if (const auto* style = _styles.Find(name.empty() ? StyleDefaultKey : name)) style->Apply(Owner().Scene()->Roots());
}

void VersionsBehaviour::SetAllObjectsActive(bool isActive) {
    for (const auto& [id, variation] : _variations) SetObjectsActive(variation, isActive);
}

const VariationValue* VersionsBehaviour::VariationOf(const std::optional<ExpeditionLevelVersion>& level) const {
    return level && level->Variation ? _variations.Find(*level->Variation) : nullptr;
}

}  // namespace Borea
