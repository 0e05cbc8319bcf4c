#include "engine/render/ModelLibrary.h"

#include "engine/platform/Files.h"
#include "engine/render/recipes/RecipeBook.h"

namespace Engine {
namespace {

std::shared_ptr<const RecipeBook> ReadCookedRecipes() {
    const std::filesystem::path assets = Files::AssetFolder();
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "models")) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    auto book = std::make_shared<RecipeBook>();
    for (const auto& file : files) book->Add(Files::Read(file), file.lexically_relative(assets).string());
    return book;
}

}  // namespace

ModelLibrary::ModelLibrary() : _book(ReadCookedRecipes()) {}

ModelLibrary::ModelLibrary(std::shared_ptr<const RecipeBook> book) : _book(std::move(book)) {}

std::shared_ptr<const Model> ModelLibrary::Load(std::string_view reference, unsigned variant) {
    Variants& variants = VariantsOf(reference);
    variant %= variants.size();
    std::shared_ptr<const Model>& model = variants[variant];
    if (!model) model = std::make_shared<Model>(_book->Build(reference, static_cast<int>(variant)));
    return model;
}

const Material& ModelLibrary::LoadMaterial(std::string_view name) {
    if (const auto found = _materials.find(name); found != _materials.end()) return found->second;
    return _materials.emplace(name, _book->BuildMaterial(name)).first->second;
}

ModelLibrary::Variants& ModelLibrary::VariantsOf(std::string_view reference) {
    if (const auto found = _models.find(reference); found != _models.end()) return found->second;
    return _models.emplace(reference, Variants(_book->VariantCount(reference))).first->second;
}

}  // namespace Engine
