#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/Shared.h"

namespace Base {

/// A shared, immutable list of records, or none: absent is not empty, though both read as having no items.
/// Items are `Shared<T>` (so an entry may be absent too), except numbers, enumerations, texts and other types for which
/// `IsPlainValue` holds. Copies are the same instance, and `==` compares instances.
template <class T>
class List;

/// Whether lists hold the type itself. Specialise it beside a small value type.
template <class T>
inline constexpr bool IsPlainValue = !std::is_class_v<T>;
template <>
inline constexpr bool IsPlainValue<std::string> = true;
template <class T>
inline constexpr bool IsPlainValue<List<T>> = true;
template <class T>
inline constexpr bool IsPlainValue<Shared<T>> = true;

template <class T>
class List {
public:
    using Item = std::conditional_t<IsPlainValue<T>, T, Shared<T>>;
    using Vector = std::vector<Item>;
    using value_type = Item;
    using const_iterator = typename Vector::const_iterator;
    using iterator = const_iterator;

    List() = default;
    List(std::nullptr_t) {}
    List(Vector items) : _items(std::make_shared<const Vector>(std::move(items))) {}
    List(std::initializer_list<Item> items) : List(Vector(items)) {}

    /// A new list that is present and has no items.
    static List Empty() { return List(Vector{}); }

    bool IsPresent() const { return _items != nullptr; }
    const Vector& Items() const {
        static const Vector none;
        return _items ? *_items : none;
    }

    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }
    std::size_t size() const { return _items ? _items->size() : 0; }
    bool empty() const { return size() == 0; }
    int Count() const { return static_cast<int>(size()); }

    typename Vector::const_reference operator[](std::ptrdiff_t index) const {
        CheckIndex(index);
        return (*_items)[index];
    }

    /// A new list with one more item at the end.
    List With(Item item) const {
        Vector items;
        items.reserve(size() + 1);
        items.assign(begin(), end());
        items.push_back(std::move(item));
        return items;
    }

    /// A new list with the item at the index replaced.
    List WithAt(std::ptrdiff_t index, Item item) const {
        CheckIndex(index);
        Vector items = Items();
        items[index] = std::move(item);
        return items;
    }

    /// A new list without the items that match.
    template <class Predicate>
    List Without(Predicate matches) const {
        Vector items = Items();
        std::erase_if(items, matches);
        return items;
    }

    friend bool operator==(const List& a, const List& b) { return a._items == b._items; }

private:
    void CheckIndex(std::ptrdiff_t index) const {
        if (index < 0 || index >= Count()) throw OutOfRangeError("no item at index " + std::to_string(index));
    }

    std::shared_ptr<const Vector> _items;
};

}  // namespace Base
