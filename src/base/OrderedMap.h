#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace Base {

/// A dictionary that keeps its entries in the order of insertion. A look-up scans them, so it suits tens of
/// entries, not thousands. Adding or removing one invalidates pointers and iterators.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    /// The key's value, or null.
    const Value* Find(const auto& key) const { return FindIn(_entries, key); }
    Value* Find(const auto& key) { return FindIn(_entries, key); }

    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Throws OutOfRangeError for an unknown key.
    const Value& At(const auto& key) const {
        const Value* value = Find(key);
        return value ? *value : throw OutOfRangeError("The key is not in the dictionary");
    }

    Value ValueOr(const auto& key, Value alternate = {}) const {
        const Value* value = Find(key);
        return value ? *value : alternate;
    }

    /// Adds a default value for a new key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }

    /// Adds the entry unless the key is there, and tells whether it did.
    bool TryAdd(Key key, Value value) {
        const bool isNew = !Contains(key);
        if (isNew) {
            _entries.emplace_back(std::move(key), std::move(value));
        }
        return isNew;
    }

    /// Tells whether the key was there.
    bool Remove(const auto& key) {
        const auto entry = Position(_entries, key);
        const bool found = entry != _entries.end();
        if (found) {
            _entries.erase(entry);
        }
        return found;
    }

    void Clear() { _entries.clear(); }

    std::vector<Key> Keys() const { return Column(&value_type::first); }
    std::vector<Value> Values() const { return Column(&value_type::second); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    /// The same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    static auto Position(auto& entries, const auto& key) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const value_type& entry) { return entry.first == key; });
    }

    static auto* FindIn(auto& entries, const auto& key) {
        const auto entry = Position(entries, key);
        return entry != entries.end() ? &entry->second : nullptr;
    }

    template <class T>
    std::vector<T> Column(T value_type::* member) const {
        std::vector<T> column;
        column.reserve(size());
        for (const value_type& entry : _entries) {
            column.push_back(entry.*member);
        }
        return column;
    }

    std::vector<value_type> _entries;
};

}  // namespace Base
