/*
 * Plans one cook job for each recipe file that has icons. A job draws all icons of its file with a
 * single Studio and gives a picture and a small sprite description for each. The jobs share
 * ownership of the recipe book, because the statements they point to live inside it.
 */
#include "content/cook/CookStep.h"
#include "content/models/Icons.h"
#include "content/models/Recipes.h"
#include "content/models/Studio.h"

namespace Tools {
namespace {

using Engine::RecipeBook;
using Engine::Statement;

CookedFiles CookIcons(const RecipeBook& book, const std::vector<const Statement*>& icons) {
    Studio studio;
    CookedFiles files;
    for (const Statement* icon : icons) {
        // The first operand names the sprite, so an icon statement must have at least one.
        const std::string path = "sprites/" + icon->Operands.front();
        files[path + ".png"] = RenderIcon(studio, book, *icon).EncodePng();
        files[path + ".json"] = R"({"pixelsPerUnit":1,"border":[0,0,0,0]})";
    }
    return files;
}

std::vector<CookJob> Plan(const Project& project) {
    const auto book = Recipes::Read(project);
    std::map<std::string, std::vector<const Statement*>> iconsByFile;
    for (const auto& [name, icon] : book->Icons()) iconsByFile[icon.File()].push_back(&icon);

    std::vector<CookJob> jobs;
    for (const auto& [file, icons] : iconsByFile) {
        // The folders with the drawing code count as inputs too, since they shape the pixels as
        // much as the recipes do.
        std::set<std::string> inputs{"tools/content/models", "src/engine/render/recipes", "src/engine/render/passes"};
        // The set keeps a file that several icons share from being listed twice.
        for (const Statement* icon : icons) inputs.merge(book->FilesBehind(*icon));
        jobs.push_back({.Name = file,
                        .Inputs = {inputs.begin(), inputs.end()},
                        .Run = [book, icons] { return CookIcons(*book, icons); },
                        .OnMainThread = true});
    }
    return jobs;
}

const Registered<CookStep> step{{.Name = "icons", .Plan = Plan}};

}  // namespace
}  // namespace Tools
