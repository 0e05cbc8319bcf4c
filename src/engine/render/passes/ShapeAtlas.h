#pragma once

#include "engine/platform/Bitmap.h"
#include "engine/render/DrawList.h"

/// One picture that holds every `QuadShape`, so that particles of all shapes are drawn together.
namespace Engine::ShapeAtlas {

Bitmap Paint();

/// The shape's place in texture coordinates, whose y grows down the picture.
Base::Rect PlaceOf(QuadShape shape);

}  // namespace Engine::ShapeAtlas
