/*
 * Keeps what the recipe book builds. A model's reference text leads to an entry with one empty
 * slot per variant, and a slot is filled when it is first loaded.
 */
#include "engine/render/ModelLibrary.h"

#include "engine/render/recipes/RecipeBook.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Engine {

ModelLibrary::ModelLibrary() : _book(std::make_unique<RecipeBook>()) {
    const IAssets& assets = App().Assets();
    for (const std::string& file : assets.List("models")) _book->Add(assets.Read(file).value_or(""), file);
}

// Defined here because the unique pointer needs the whole `RecipeBook` type to delete it.
ModelLibrary::~ModelLibrary() = default;

std::shared_ptr<const Model> ModelLibrary::Load(std::string_view reference, unsigned variant) {
    auto& variants = EntryOf(reference).Variants;
    // Wraps any number into range: with 3 variants, 7 gives 1.
    variant %= variants.size();
    std::shared_ptr<const Model>& model = variants[variant];
    if (!model) model = std::make_shared<Model>(_book->Build(reference, static_cast<int>(variant)));
    return model;
}

const Material& ModelLibrary::LoadMaterial(std::string_view name) {
    if (const auto found = _materials.find(name); found != _materials.end()) return found->second;
    return _materials.emplace(name, _book->BuildMaterial(name)).first->second;
}

ModelLibrary::Entry& ModelLibrary::EntryOf(std::string_view reference) {
    if (const auto found = _models.find(reference); found != _models.end()) return found->second;
    // The entry joins the map after both questions are answered, so an exception from either
    // leaves no half-made entry behind.
    Entry entry{.HasJoints = _book->HasJoints(reference)};
    entry.Variants.resize(_book->VariantCount(reference));
    return _models.emplace(reference, std::move(entry)).first->second;
}

}  // namespace Engine
