#pragma once

#include <optional>
#include <string>

#include "base/AnyValue.h"
#include "framework/Framework.h"
#include "framework/storage/StoredType.h"

namespace Tarnis {

/// Values kept between runs, by key. Every task has finished when it is returned, which saving relies on.
/// Reading a value as another type than it has fails with `InvalidCastError`.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// A boolean, a number or a text.
    template <class T>
    Task<> SetAsync(std::string key, T value) {
        Store(key, std::move(value), StoredType::Of<T>());
        co_return;
    }

    template <class T>
    Task<T> GetAsync(std::string key, T defaultValue) const {
        const std::optional<AnyValue> stored = Fetch(key, StoredType::Of<T>());
        co_return stored ? stored->As<T>() : std::move(defaultValue);
    }

    /// A whole record.
    template <class T>
    Task<> SetOneAsync(std::string key, Shared<T> record) {
        Store(key, record, StoredType::OfRecord<T>());
        co_return;
    }

    template <class T>
    Task<Shared<T>> GetOneAsync(std::string key, Shared<T> defaultValue = {}) const {
        const std::optional<AnyValue> stored = Fetch(key, StoredType::OfRecord<T>());
        co_return stored ? stored->As<T>() : std::move(defaultValue);
    }

    virtual Task<> DeleteAsync(std::string key) = 0;

protected:
    virtual void Store(const std::string& key, AnyValue value, const StoredType& type) = 0;
    virtual std::optional<AnyValue> Fetch(const std::string& key, const StoredType& type) const = 0;
};

}  // namespace Tarnis
