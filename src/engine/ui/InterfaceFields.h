#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// One number for all edges, [sides, top and bottom], or [left, top, right, bottom].
void ReadField(const FieldValue& value, Insets& out);
/// [top, bottom], or [top left, top right, bottom left, bottom right].
void ReadField(const FieldValue& value, Gradient& out);
/// A sprite's name, such as "glyphs/star".
void ReadField(const FieldValue& value, Sprite& out);

template <>
inline constexpr bool IsReference<Sprite> = true;

}  // namespace Engine
