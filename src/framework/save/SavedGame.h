#pragma once

#include <string_view>

#include "base/Json.h"
#include "framework/storage/SavedReadings.h"

/// What makes a saved game whole: everything in it reads as the start reads it.
namespace Tarnis::SavedGame {

/// Throws unless the saved blob reads whole: every record and world in it, every setting, and the world that the
/// player plays, with its journal. An empty text is a game that has not been saved yet.
void Check(std::string_view blob);

/// As `Check`, for a blob that must hold a game of its own: a player and a world.
void CheckGame(std::string_view blob);

/// `Check` of the blob among the preferences, for the preference store. What it reads of a blob that reads whole is
/// kept for the start, which then plays the very records that were judged rather than reading the text again.
void CheckPreferences(const Base::Json& values);
}  // namespace Tarnis::SavedGame
