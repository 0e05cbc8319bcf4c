#include "framework/storage/SavedReadings.h"

namespace Tarnis::SavedGame {

// A start reads at most the newest file and the previous one.
void Readings::Keep(std::string_view blob, const AnyValue::Dictionary& values) {
    if (_isTaken) return;
    if (_kept.size() == 2) _kept.erase(_kept.begin());
    _kept.emplace_back(std::string(blob), values);
}

std::optional<AnyValue::Dictionary> Readings::Take(std::string_view blob) {
    std::optional<AnyValue::Dictionary> taken;
    for (auto& [text, values] : _kept) {
        if (text == blob) taken = std::move(values);
    }
    _kept.clear();
    _isTaken = true;
    if (taken) ++_takenCount;
    return taken;
}

}  // namespace Tarnis::SavedGame
