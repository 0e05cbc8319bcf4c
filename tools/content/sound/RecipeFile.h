#pragma once

#include "content/Project.h"
#include "content/sound/Recipe.h"

namespace Tools {

inline constexpr std::string_view SoundFolder = "content/sounds";
inline constexpr std::string_view InstrumentFolder = "content/sounds/instruments";

/// The files that describe clips.
std::vector<std::string> RecipeFiles(const Project& project);

/// The clips of one file. Throws a `ContentError` that names every recipe that is wrong.
std::vector<NamedRecipe> ReadRecipes(const Project& project, const std::string& file);

}  // namespace Tools
