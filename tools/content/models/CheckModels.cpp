#include <fmt/format.h>

#include "content/check/Rule.h"
#include "content/models/Recipes.h"

namespace Tools {
namespace {

/// A frame has 200,000 triangles, and a model is drawn twice: for itself and for its shadow.
constexpr size_t MostTriangles = 12'000;

void CheckModel(Check& check, const Engine::RecipeBook& book, const std::string& name, const std::string& origin) {
    for (int variant = 0; variant < book.VariantCount(name); ++variant) {
        const Engine::Model model = book.Build(name, variant);
        if (model.Heights || model.TriangleCount() <= MostTriangles) continue;
        check.Add(origin, name, fmt::format("has {} triangles; the limit is {}", model.TriangleCount(), MostTriangles));
    }
}

void CheckModels(Check& check) {
    const Engine::RecipeBook& book = *check.Load<Recipes>().Book;
    for (const auto& [name, definition] : book.Models()) {
        check.Attempt(definition.Origin, [&] { CheckModel(check, book, name, definition.Origin); });
    }
    for (const auto& [name, definition] : book.Materials()) {
        check.Attempt(definition.Origin, [&] { book.BuildMaterial(name); });
    }
}

const Registered<Rule> rule{{.Name = "models", .Run = CheckModels}};

}  // namespace
}  // namespace Tools
