/*
 * Adds the project's recipe files to one RecipeBook and notes failures by file, so that Read can
 * throw after trying them all, while other callers handle the problems themselves.
 */
#include "content/models/Recipes.h"

namespace Tools {

Recipes::Recipes(const Project& project, Problems& problems) {
    for (const std::string& file : project.Files(Folder, Extension)) {
        problems.Attempt(file, [&] { Book->Add(project.Read(file), file); });
    }
}

std::shared_ptr<const Engine::RecipeBook> Recipes::Read(const Project& project) {
    Problems problems;
    const Recipes recipes(project, problems);
    problems.ThrowIfAny();
    return recipes.Book;
}

}  // namespace Tools
