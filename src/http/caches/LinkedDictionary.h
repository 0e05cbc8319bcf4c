#pragma once

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace Pluvo {

/// A table in order of use, least recently used first. Not thread-safe.
template <class Key, class Value>
class LinkedDictionary {
public:
    using Pair = std::pair<const Key, Value>;

    LinkedDictionary() = default;
    LinkedDictionary(const LinkedDictionary&) = delete;

    /// Appends as the most recently used. Throws `ArgumentError` when the key is present.
    Value& Add(const Key& key, Value value) {
        if (ContainsKey(key)) throw Base::ArgumentError("an item with the same key has already been added");
        _nodes.emplace(key, _order.emplace(_order.end(), key, std::move(value)));
        return _order.back().second;
    }

    /// The key's value, which becomes the most recently used, or null.
    Value* TryGetValue(const Key& key) {
        const auto found = _nodes.find(key);
        if (found == _nodes.end()) return nullptr;
        _order.splice(_order.end(), _order, found->second);
        return &found->second->second;
    }

    /// The key's value or null, without counting as a use.
    const Value* Peek(const Key& key) const {
        const auto found = _nodes.find(key);
        return found == _nodes.end() ? nullptr : &found->second->second;
    }

    bool Remove(const Key& key) {
        const auto removed = _nodes.extract(key);
        if (removed) _order.erase(removed.mapped());
        return !removed.empty();
    }

    bool ContainsKey(const Key& key) const { return _nodes.contains(key); }
    std::size_t Count() const { return _order.size(); }

    /// A copy, so that the table can be changed while walking it.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(Count());
        for (const Pair& pair : _order) values.push_back(pair.second);
        return values;
    }

    auto begin() const { return _order.begin(); }
    auto end() const { return _order.end(); }

private:
    std::list<Pair> _order;
    std::unordered_map<Key, typename std::list<Pair>::iterator> _nodes;
};

}  // namespace Pluvo
