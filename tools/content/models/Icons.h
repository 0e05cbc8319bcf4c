#pragma once

#include "engine/platform/Bitmap.h"

namespace Engine {
class RecipeBook;
struct Statement;
}  // namespace Engine

namespace Tools {

class Studio;

/// Draws an `icon` statement of a recipe file.
Engine::Bitmap RenderIcon(Studio& studio, const Engine::RecipeBook& book, const Engine::Statement& icon);

/// Lays one picture over another of the same size.
Engine::Bitmap Over(const Engine::Bitmap& front, Engine::Bitmap back);

}  // namespace Tools
