#pragma once

#include <memory>
#include <string_view>

#include "content/Problems.h"
#include "content/Project.h"
#include "engine/render/recipes/RecipeBook.h"

namespace Tools {

/// The recipe files of the project, read from their sources.
struct Recipes {
    static constexpr std::string_view Folder = "content/models";
    static constexpr std::string_view Extension = ".model";

    Recipes(const Project& project, Problems& problems);

    /// Throws when any file cannot be read.
    static std::shared_ptr<const Engine::RecipeBook> Read(const Project& project);

    std::shared_ptr<Engine::RecipeBook> Book = std::make_shared<Engine::RecipeBook>();
};

}  // namespace Tools
