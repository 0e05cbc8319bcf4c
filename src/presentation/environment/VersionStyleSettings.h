#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

namespace Engine {
class FieldValue;
}

namespace Borea {

/// Another ground, scenery and fog for a locality: the file `content/environments/styles/<name>.json`.
/// A model is known by the name of its recipe, whatever parameters it is given.
struct VersionStyleSettings {
    /// What the name of a ground's material contains.
    static constexpr std::string_view TileMaterialKey = "Tile";

    static VersionStyleSettings Load(std::string_view name);

    void Describe(Fields& field);

    /// Restyles the objects and all below them, inactive ones too, and sets the scene's fog.
    void Apply(const std::vector<Ref<SceneObject>>& roots) const;

    Engine::Fog Fog;
    std::string GroundMaterial;
    /// From a recipe's name to the model that takes its place.
    std::map<std::string, std::string, std::less<>> ReplaceMeshes;
    /// Objects that show one of these are deactivated.
    std::vector<std::string> DisableMeshes;
};

/// The name of the file.
void ReadField(const FieldValue& value, VersionStyleSettings& out);

}  // namespace Borea
