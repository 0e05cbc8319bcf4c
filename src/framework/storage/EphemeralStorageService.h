/*
 * Backs the typed calls of IStorageService with one dictionary and ignores the StoredType, since
 * nothing is converted. A derived class reads or replaces the whole dictionary through Values and
 * SetValues.
 */
#pragma once

#include "framework/storage/IStorageService.h"

namespace Tarnis {

/// Keeps the very objects that it is given, in memory only.
class EphemeralStorageService : public IStorageService {
public:
    Task<> DeleteAsync(std::string key) final {
        _values.Remove(key);
        return {};
    }

protected:
    const AnyValue::Dictionary& Values() const { return _values; }
    void SetValues(AnyValue::Dictionary values) { _values = std::move(values); }

private:
    void Store(const std::string& key, AnyValue value, const StoredType&) final { _values.Set(key, std::move(value)); }

    std::optional<AnyValue> Fetch(const std::string& key, const StoredType&) const final {
        const AnyValue* value = _values.Find(key);
        // Nothing is returned for an absent key, which makes GetAsync and GetOneAsync give the
        // caller's default.
        return value ? std::optional(*value) : std::nullopt;
    }

    AnyValue::Dictionary _values;
};

}  // namespace Tarnis
