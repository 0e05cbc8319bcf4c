#pragma once

#include <memory>

#include "engine/platform/IFileSystem.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Preferences.h"

/// What every host does first and last with an application.
namespace Engine::Session {

/// Holds the data folder, provides the files, the preferences and the facts, and counts this start. Nothing is written
/// until the preferences are first flushed. The check tells which saved files read whole. Throws an `IoError` when the
/// data folder cannot be written, when another game holds it, or when a saved file cannot be reached.
void Begin(PlatformFacts facts, std::shared_ptr<IFileSystem> files, Preferences::Check check = {});

/// Tells the game to quit and flushes the preferences. Throws an `IoError` when they could not be saved.
void End();

}  // namespace Engine::Session
