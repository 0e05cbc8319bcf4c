#pragma once

#include "framework/storage/IStorageService.h"

namespace Tarnis {

/// Keeps each key as its own entry of the preference store. A record that is missing reads as absent, whatever the
/// default.
class SharedPrefsStorageService final : public IStorageService {
public:
    explicit SharedPrefsStorageService(ISerializeService& serialize) : _serialize(serialize) {}

    Task<> DeleteAsync(std::string key) override;

private:
    void Store(const std::string& key, AnyValue value, const StoredType& type) override;
    std::optional<AnyValue> Fetch(const std::string& key, const StoredType& type) const override;

    ISerializeService& _serialize;
};

}  // namespace Tarnis
