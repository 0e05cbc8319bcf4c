#pragma once

#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Borea {

/// A story moment that is only its timeline.
class DefaultCutsceneBehaviour final : public CutsceneBehaviour {};

}  // namespace Borea
