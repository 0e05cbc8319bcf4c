#pragma once

#include "app/RootServices.h"
#include "base/Container.h"

namespace Borea {

/// Registers every service of the game.
void RegisterServices(Container& container, const RootServices& root);

}  // namespace Borea
