#pragma once

#include <string>

#include "model/objects/HurdleValue.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// The configuration of a type of hurdle. Throws when there is none.
Shared<HurdleValue> HurdleValueOf(const std::string& type, const ParamsWrapper& params);

/// Only the pickaxe and the sickle hit, and only from the level that the hurdle asks for.
bool CanBeHit(const HurdleValue& value, const World& world);

}  // namespace Borea
