#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

/// The joints of a building's model that arrive one by one: its children named "Piece...".
std::vector<Ref<SceneObject>> PiecesOf(const SceneObject& model);

/// A puff of dust that fills the box, with that many particles to each square metre of its surface.
void PuffDust(const Template& dust, Vector3 position, const Bounds& box, float particlesPerUnit);

}  // namespace Borea
