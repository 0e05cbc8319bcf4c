#pragma once

#include "engine/animation/Timeline.h"
#include "engine/animation/format/Words.h"

namespace Engine {

/// Builds a timeline from a `timeline` statement.
Timeline ReadTimeline(const Statement& definition, std::string name, const ClipResolver& resolve);

}  // namespace Engine
