/*
 * Draws the pictures for two kinds of subject, models and icons, which are registered at the end
 * so that the shot command can find them by name. Both read the project's recipes, turn the names
 * of recipe files into the names those files define, and render with one Studio for the whole
 * call. A model gives a picture for each yaw and prints its size and triangle count, while an icon
 * gives one picture, laid over a plain background.
 */
#include <fmt/format.h>

#include "content/models/Icons.h"
#include "content/models/Recipes.h"
#include "content/models/Studio.h"
#include "content/shot/ShotSubject.h"

namespace Tools {
namespace {

using Engine::RecipeBook;

/// The names asked for, with each recipe file among them replaced by what it defines.
std::vector<std::string> Expand(const std::vector<std::string>& names, const RecipeBook::Definitions& definitions) {
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        if (!name.ends_with(Recipes::Extension)) expanded.push_back(name);
        for (const auto& [defined, definition] : definitions) {
            // The slash before both sides makes a match start at a folder boundary: "b.txt" fits
            // "a/b.txt" but not "a/ab.txt".
            if (("/" + definition.File()).ends_with("/" + name)) expanded.push_back(defined);
        }
    }
    return expanded;
}

std::vector<Shot> TakeModels(const ShotRequest& request) {
    const auto book = Recipes::Read(request.Project);
    const std::vector<std::string> references = Expand(request.Names, book->Models());
    std::vector<float> yaws = request.Numbers("--yaw");
    if (yaws.empty()) yaws = {-25};
    const size_t count = references.size() * yaws.size();
    // The more pictures, the smaller each one: two models at three yaws make 6, so 480 pixels a
    // side, and a seventh picture would bring it to 300. A given --size overrides this.
    const int side = count == 1 ? 800 : (count <= 6 ? 480 : 300);

    Studio studio;
    std::vector<Shot> shots;
    for (const std::string& reference : references) {
        const Engine::Model model = book->Build(reference);
        const Base::Vector3 size = model.Bounds.Size();
        fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", reference, model.TriangleCount(), size.X, size.Y,
                   size.Z);
        for (const float yaw : yaws) {
            const Studio::Setup setup{request.Size({side, side}), yaw, request.Number("--pitch", 40),
                                      0.85f * request.Number("--zoom", 1)};
            shots.push_back({fmt::format("{} ({})", reference, model.TriangleCount()), studio.OnSnow(model, setup)});
        }
    }
    return shots;
}

std::vector<Shot> TakeIcons(const ShotRequest& request) {
    constexpr Engine::Pixel Parchment{240, 224, 190, 255};
    const auto book = Recipes::Read(request.Project);
    Studio studio;
    std::vector<Shot> shots;
    for (const std::string& name : Expand(request.Names, book->Icons())) {
        const auto icon = book->Icons().find(name);
        // Expand passes a name on unchecked unless it is a recipe file, so an unknown icon is
        // first noticed here.
        if (icon == book->Icons().end()) throw Base::ArgumentError("there is no icon " + name);
        const Engine::Bitmap picture = RenderIcon(studio, *book, icon->second);
        shots.push_back({name, Over(picture, {picture.Width(), picture.Height(), Parchment})});
    }
    return shots;
}

const Registered<ShotSubject> models{{.Name = "model", .Take = TakeModels}};
const Registered<ShotSubject> icons{{.Name = "icon", .Take = TakeIcons}};

}  // namespace
}  // namespace Tools
