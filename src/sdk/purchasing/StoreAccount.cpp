/*
 * Keeps the store's account as JSON in the device's preferences. Load moves a record that it
 * cannot parse to a numbered key and starts empty, Save writes the whole account under the main
 * key, and NamedInUnreadable searches the records set aside for product ids.
 */
#include "sdk/purchasing/StoreAccount.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/RecordJson.h"
#include "base/Runtime.h"
#include "engine/platform/Preferences.h"

namespace Tarnis {
namespace {

Engine::Preferences& Device() {
    return Runtime::Current().Instance<Engine::Preferences>();
}

std::string UnreadableKey(int number) {
    return StoreAccount::UnreadableKeyPrefix + std::to_string(number);
}

/// The record as it was kept, whatever its kind.
std::string TextUnder(const std::string& key) {
    return Device().GetString(key, Device().GetJson(key));
}

}  // namespace

StoreAccount StoreAccount::Load() {
    if (!Device().HasKey(Key)) return {};
    try {
        const std::string text = Device().GetString(Key, Device().GetJson(Key));
        return *FromJson<StoreAccount>(text);
    } catch (const std::exception& error) {
        // Takes the first free number: with 1 and 2 in use, the record goes to 3.
        // NamedInUnreadable stops at the first gap, so the numbers must stay consecutive.
        int number = 1;
        while (Device().HasKey(UnreadableKey(number))) ++number;
        // Moving it frees the main key, so the next Save cannot overwrite the damaged text.
        Device().MoveKey(Key, UnreadableKey(number));
        Console::Warning(fmt::format("[Purchasing]: The store's record is unreadable and is kept as {}: {}",
                                     UnreadableKey(number), error.what()));
        return {};
    }
}

void StoreAccount::Save() const {
    Device().SetString(Key, ToJson(*this));
    Guarded([] { Device().Flush(); });
}

std::vector<std::string> StoreAccount::NamedInUnreadable(const std::vector<std::string>& productIds) {
    std::vector<std::string> named;
    for (int number = 1; Device().HasKey(UnreadableKey(number)); ++number) {
        const std::string text = TextUnder(UnreadableKey(number));
        for (const std::string& id : productIds) {
            // Searched as plain text, since the record may not parse. The quotes keep "gem" from
            // matching inside "gems".
            const bool isNamed = text.find('"' + id + '"') != std::string::npos;
            if (isNamed && std::find(named.begin(), named.end(), id) == named.end()) named.push_back(id);
        }
    }
    return named;
}

}  // namespace Tarnis
