#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/AnyValue.h"
#include "base/Json.h"

/// What makes a saved game whole: everything in it reads as the start reads it.
namespace Borea::SavedGame {

/// Throws unless the saved blob reads whole: every record and world in it, every setting, and the world that the
/// player plays, with its journal. An empty text is a game that has not been saved yet.
void Check(std::string_view blob);

/// As `Check`, for a blob that must hold a game of its own: a player and a world.
void CheckGame(std::string_view blob);

/// `Check` of the blob among the preferences, for the preference store. What it reads of a blob that reads whole is
/// kept for the start, which then plays the very records that were judged rather than reading the text again.
void CheckPreferences(const Base::Json& values);

/// The blobs that `CheckPreferences` read whole while the game started, with what it read of each: the newest file's
/// and, when it looked at it, the previous one's. One `Runtime::Current().Instance<Readings>()` to a game.
class Readings {
public:
    void Keep(std::string_view blob, const Base::AnyValue::Dictionary& values);
    /// What was read of this very text, once; none when it was not read. Nothing is kept from then on.
    std::optional<Base::AnyValue::Dictionary> Take(std::string_view blob);
    /// How many times a start took a reading instead of reading its blob again.
    int TakenCount() const { return _takenCount; }

private:
    std::vector<std::pair<std::string, Base::AnyValue::Dictionary>> _kept;
    bool _isTaken = false;
    int _takenCount = 0;
};

}  // namespace Borea::SavedGame
