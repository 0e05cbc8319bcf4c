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
    /// Reads the recipes among the application's assets.
    ModelLibrary();
    ~ModelLibrary();

    /// The model that a reference such as "Fence length=6" names. Any number chooses one of its variants.
    std::shared_ptr<const Model> Load(std::string_view reference, unsigned variant = 0);
    /// Checks that the reference names a model, without building it.
    void Require(std::string_view reference) { EntryOf(reference); }
    bool HasJoints(std::string_view reference) { return EntryOf(reference).HasJoints; }

    const Material& LoadMaterial(std::string_view name);

private:
    struct Entry {
        /// Null until built.
        std::vector<std::shared_ptr<const Model>> Variants;
        bool HasJoints;
    };

    Entry& EntryOf(std::string_view reference);

    std::unique_ptr<RecipeBook> _book;
    std::map<std::string, Entry, std::less<>> _models;
    std::map<std::string, Material, std::less<>> _materials;
};

}  // namespace Engine
