#pragma once

#include <memory>

#include "engine/platform/IFileSystem.h"
#include "engine/platform/PlatformFacts.h"

/// What every host does first and last with an application.
namespace Engine::Session {

/// Provides the files, the preferences and the facts, and counts this start.
/// Throws an `IoError` when the data folder cannot be written.
void Begin(PlatformFacts facts, std::shared_ptr<IFileSystem> files);

/// Tells the game to quit and flushes the preferences. Throws an `IoError` when they could not be saved.
void End();

}  // namespace Engine::Session
