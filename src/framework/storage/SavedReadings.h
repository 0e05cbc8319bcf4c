#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/AnyValue.h"

/// What a start read of the saved game before the storage took it over.
namespace Tarnis::SavedGame {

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

}  // namespace Tarnis::SavedGame
