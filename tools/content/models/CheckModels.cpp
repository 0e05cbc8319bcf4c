/*
 * Holds two rules about models. The first builds every model and material of the recipe book, to
 * find those that fail and the models with too many triangles. The second walks the mesh renderers
 * of the templates and asks each for its model. Both note problems in the Check along with where
 * they arose.
 */
#include <fmt/format.h>

#include "content/check/Rule.h"
#include "content/models/Recipes.h"
#include "content/templates/Templates.h"
#include "engine/render/Terrain.h"

namespace Tools {
namespace {

/// A frame has 200,000 triangles, and a model is drawn twice: for itself and for its shadow.
constexpr size_t MostTriangles = 12'000;

void CheckModel(Check& check, const Engine::RecipeBook& book, const std::string& name, const std::string& origin) {
    // Variants are built one by one, as each may come out with its own number of triangles.
    for (int variant = 0; variant < book.VariantCount(name); ++variant) {
        const Engine::Model model = book.Build(name, variant);
        // Terrain is exempt, and exactly 12,000 triangles still pass. Drawn twice, such a model
        // takes 24,000 of the frame's 200,000, so eight of them nearly fill it.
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
        // The material itself is dropped; only a failure to build it matters.
        check.Attempt(definition.Origin, [&] { book.BuildMaterial(name); });
    }
}

// Templates only look the names up, so wrong parameters show when the models are built.
void CheckReferences(Check& check) {
    check.Load<Templates>().ForEach<Engine::MeshRenderer>(
        [&](const std::string& file, const Engine::MeshRenderer& renderer) {
            // Caught for each renderer, so that one bad reference does not end the walk through
            // the others.
            try {
                const Engine::Model* model = renderer.Model();
                const bool needsTerrain = dynamic_cast<const Engine::Terrain*>(&renderer) != nullptr;
                // A plain renderer without a model passes here; only a Terrain must have one, and
                // one with heights.
                if (needsTerrain && !(model && model->Heights))
                    check.Add(file, renderer.Owner().Path(), "names no terrain");
            } catch (const Base::ContentError& error) {
                check.Add(file, renderer.Owner().Path(), error.what());
            }
        });
}

const Registered<Rule> models{{.Name = "models", .Run = CheckModels}};
const Registered<Rule> references{{.Name = "model-references", .Run = CheckReferences}};

}  // namespace
}  // namespace Tools
