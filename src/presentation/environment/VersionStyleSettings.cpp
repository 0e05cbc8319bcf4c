/*
 * Reads a style from its JSON file and applies it to the renderers below the given roots. Reading
 * ends by asking the shared ModelLibrary for the ground material and the models that the style
 * names, so they are requested before Apply gives them to a renderer. Apply changes live objects
 * and then the shared RenderSettings, whose fog it replaces even if no renderer matches.
 */
#include "presentation/environment/VersionStyleSettings.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "presentation/environment/DataAsset.h"

namespace Borea {
namespace {

void Restyle(MeshRenderer& renderer, const VersionStyleSettings& style) {
    if (Contains(renderer.MaterialName(), VersionStyleSettings::TileMaterialKey)) {
        renderer.SetMaterial(style.GroundMaterial);
    }
    // The recipe is the model's name up to the first space: "Rock 2 5" gives "Rock". Without a
    // space, find returns npos and the whole name is the recipe.
    const std::string recipe = renderer.ModelName().substr(0, renderer.ModelName().find(' '));
    if (const auto replacement = style.ReplaceMeshes.find(recipe); replacement != style.ReplaceMeshes.end()) {
        renderer.SetModel(replacement->second);
    }
    // Tested with the recipe from before the swap, so an entry here must name the original model,
    // not its replacement.
    if (Contains(style.DisableMeshes, recipe)) renderer.Owner().SetActive(false);
}

void RequireAssetsOf(const VersionStyleSettings& style) {
    ModelLibrary& library = App().Instance<ModelLibrary>();
    library.LoadMaterial(style.GroundMaterial);
    for (const auto& [recipe, replacement] : style.ReplaceMeshes) {
        library.Require(recipe);
        library.Require(replacement);
    }
    for (const std::string& recipe : style.DisableMeshes) library.Require(recipe);
}

}  // namespace

VersionStyleSettings VersionStyleSettings::Load(std::string_view name) {
    VersionStyleSettings style;
    ReadDataAsset(Format("environments/styles/{0}.json", name), [&](Fields& field) { style.Describe(field); });
    return style;
}

void ReadField(const FieldValue& value, VersionStyleSettings& out) {
    out = VersionStyleSettings::Load(value.Text());
}

void VersionStyleSettings::Describe(Fields& field) {
    field("fog", Fog);
    field.Required("ground", GroundMaterial);
    field("replace", ReplaceMeshes);
    field("disable", DisableMeshes);
    if (field.IsReading()) RequireAssetsOf(*this);
}

void VersionStyleSettings::Apply(const std::vector<Ref<SceneObject>>& roots) const {
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            if (renderer) Restyle(*renderer, *this);
        }
    }
    App().Instance<RenderSettings>().Fog = Fog;
}

}  // namespace Borea
