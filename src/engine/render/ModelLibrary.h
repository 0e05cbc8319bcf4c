#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace Engine {

class RecipeBook;

/// The game's models and materials: `App().Instance<ModelLibrary>()`. Each is built at its first use and then shared.
/// An unknown name or a faulty recipe is a `ContentError`.
class ModelLibrary {
public:
    /// Reads the recipes in the asset folder.
    ModelLibrary();
    explicit ModelLibrary(std::shared_ptr<const RecipeBook> book);

    /// The model that a reference such as "Fence length=6" names. Any number chooses one of its variants.
    std::shared_ptr<const Model> Load(std::string_view reference, unsigned variant = 0);
    /// Checks that the reference names a model, without building it.
    void Require(std::string_view reference) { VariantsOf(reference); }

    const Material& LoadMaterial(std::string_view name);

private:
    using Variants = std::vector<std::shared_ptr<const Model>>;

    Variants& VariantsOf(std::string_view reference);

    std::shared_ptr<const RecipeBook> _book;
    std::map<std::string, Variants, std::less<>> _models;
    std::map<std::string, Material, std::less<>> _materials;
};

}  // namespace Engine
