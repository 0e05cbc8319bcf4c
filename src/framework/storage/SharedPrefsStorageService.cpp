/*
 * Keeps values as single preference entries, whose form follows from the kind in `StoredType`. The
 * entry itself carries no type, so `Store` and `Fetch` must agree kind by kind: a change to one
 * side makes existing entries unreadable to the other. Records pass through the serializer as
 * text.
 */
#include "framework/storage/SharedPrefsStorageService.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Preferences.h"

namespace Tarnis {
namespace {

using enum StoredType::Kind;

Preferences& Entries() {
    return Runtime::Current().Instance<Preferences>();
}

}  // namespace

Task<> SharedPrefsStorageService::DeleteAsync(std::string key) {
    Entries().DeleteKey(key);
    return {};
}

void SharedPrefsStorageService::Store(const std::string& key, AnyValue value, const StoredType& type) {
    // A null leaves no entry, so a later `Fetch` finds the key missing.
    if (value.IsNull()) return Entries().DeleteKey(key);
    switch (type.Is) {
        case Bool: return Entries().SetInt(key, value.As<bool>());
        case Int: return Entries().SetInt(key, value.As<int>());
        // Kept as decimal text, since `SetInt` serves the `int` kind: 5000000000 becomes
        // "5000000000", which `ParseLong` reads back.
        case Long: return Entries().SetString(key, ToText(value.As<std::int64_t>()));
        case Float: return Entries().SetFloat(key, value.As<float>());
        case Text: return Entries().SetString(key, value.As<std::string>());
        case StoredType::Kind::Record: return Entries().SetString(key, _serialize.AsString(value));
        case Other: break;
    }
    throw NotSupportedError(Format("can't persist type {0}", type.Name));
}

std::optional<AnyValue> SharedPrefsStorageService::Fetch(const std::string& key, const StoredType& type) const {
    // A missing record gives an optional that holds a null value, while a missing plain value
    // gives `nullopt`.
    if (type.ReadRecord) {
        const std::string text = Entries().GetString(key);
        return text.empty() ? AnyValue() : type.ReadRecord(_serialize, text);
    }
    // Comes before the switch, so a missing key of an unsupported type gives `nullopt` and not the
    // error.
    if (!Entries().HasKey(key)) return std::nullopt;
    switch (type.Is) {
        case Bool: return Entries().GetInt(key) != 0;
        case Int: return Entries().GetInt(key);
        case Long: return ParseLong(Entries().GetString(key));
        case Float: return Entries().GetFloat(key);
        case Text: return Entries().GetString(key);
        default: throw InvalidOperationError(Format("can't fetch type {0}", type.Name));
    }
}

}  // namespace Tarnis
