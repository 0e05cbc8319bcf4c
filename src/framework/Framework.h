#pragma once

#include "base/Observable.h"
#include "base/Task.h"
#include "engine/scene/Ref.h"
#include "model/Model.h"

// The framework and the game use the engine's names unqualified.
namespace Tarnis {
using namespace Engine;
}  // namespace Tarnis
