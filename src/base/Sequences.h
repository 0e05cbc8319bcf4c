#pragma once

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/Errors.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Shared.h"

// Helpers for anything a range-for can walk; an absent List counts as empty. They work at once and return vectors.
// A predicate, projection or key is a callable or a member pointer, such as &Sink::Id.
namespace Base {

template <class Items>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<const Items&>()))>;

/// What a projection makes of an element.
template <class Items, class Project>
using Projected = std::remove_cvref_t<std::invoke_result_t<Project&, const ElementOf<Items>&>>;

namespace Detail {

template <class Items>
bool IsAbsent(const Items& items) {
    if constexpr (requires { items.IsPresent(); }) {
        return !items.IsPresent();
    } else {
        return false;
    }
}

/// Compares records by value where they have value equality.
struct SameValue {
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if constexpr (std::is_same_v<A, B>) {
            return Base::Equals(a, b);
        } else {
            return a == b;
        }
    }
};

struct ElementHash {
    template <class T>
    std::size_t operator()(const T& element) const {
        if constexpr (requires { element.GetHashCode(); }) {
            return static_cast<std::size_t>(element.GetHashCode());
        } else {
            return std::hash<T>{}(element);
        }
    }

    template <class T>
    std::size_t operator()(const Shared<T>& element) const {
        return element ? (*this)(*element) : 0;
    }
};

}  // namespace Detail

template <class Items>
std::vector<ElementOf<Items>> ToVector(const Items& items) {
    return std::vector<ElementOf<Items>>(std::begin(items), std::end(items));
}

/// A predicate for the elements whose key equals a value: FirstOrDefault(sinks, Where(&Sink::Id, id)).
template <class Key, class Value>
auto Where(Key key, Value value) {
    return [key, value = std::move(value)](const auto& item) { return std::invoke(key, item) == value; };
}

/// The position of the first match, or -1.
template <class Items, class Predicate>
int FindIndex(const Items& items, Predicate predicate) {
    int index = 0;
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <class Items, class Predicate>
std::optional<ElementOf<Items>> FindFirst(const Items& items, Predicate predicate) {
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) {
            return item;
        }
    }
    return std::nullopt;
}

/// The first match; without one, null for records and handles and zero for numbers.
template <class Items, class Predicate>
ElementOf<Items> FirstOrDefault(const Items& items, Predicate predicate) {
    return FindFirst(items, predicate).value_or(ElementOf<Items>{});
}

template <class Items>
ElementOf<Items> FirstOrDefault(const Items& items) {
    return std::begin(items) == std::end(items) ? ElementOf<Items>{} : *std::begin(items);
}

/// The first match; throws InvalidOperationError without one.
template <class Items, class Predicate>
ElementOf<Items> First(const Items& items, Predicate predicate) {
    std::optional<ElementOf<Items>> found = FindFirst(items, predicate);
    return found ? *std::move(found) : throw InvalidOperationError("Sequence contains no matching element");
}

template <class Items, class Predicate>
ElementOf<Items> LastOrDefault(const Items& items, Predicate predicate) {
    ElementOf<Items> last{};
    for (const auto& item : items) {
        if (std::invoke(predicate, item)) {
            last = item;
        }
    }
    return last;
}

template <class Items>
ElementOf<Items> LastOrDefault(const Items& items) {
    return std::begin(items) == std::end(items) ? ElementOf<Items>{} : *std::prev(std::end(items));
}

template <class Items, class Predicate>
bool Any(const Items& items, Predicate predicate) {
    return FindIndex(items, predicate) >= 0;
}

template <class Items, class Predicate>
bool All(const Items& items, Predicate predicate) {
    return !Any(items, [&](const auto& item) { return !std::invoke(predicate, item); });
}

template <class Items, class Predicate>
int CountIf(const Items& items, Predicate predicate) {
    return static_cast<int>(std::count_if(std::begin(items), std::end(items), std::ref(predicate)));
}

/// Records are compared with Equals. For texts, see Text.h.
template <class Items, class Item>
    requires(!std::is_convertible_v<Items, std::string_view>)
bool Contains(const Items& items, const Item& item) {
    return Any(items, [&](const auto& element) { return Detail::SameValue{}(item, element); });
}

template <class Items, class Predicate>
std::vector<ElementOf<Items>> Filter(const Items& items, Predicate predicate) {
    std::vector<ElementOf<Items>> kept;
    std::copy_if(std::begin(items), std::end(items), std::back_inserter(kept), std::ref(predicate));
    return kept;
}

template <class Items, class Project>
std::vector<Projected<Items, Project>> Map(const Items& items, Project project) {
    std::vector<Projected<Items, Project>> results;
    for (const auto& item : items) {
        results.push_back(std::invoke(project, item));
    }
    return results;
}

/// The sequences that the projection gives, one after the other.
template <class Items, class Project>
std::vector<ElementOf<Projected<Items, Project>>> FlatMap(const Items& items, Project project) {
    std::vector<ElementOf<Projected<Items, Project>>> results;
    for (const auto& item : items) {
        const auto& inner = std::invoke(project, item);
        results.insert(results.end(), std::begin(inner), std::end(inner));
    }
    return results;
}

template <class Items, class Others>
std::vector<ElementOf<Items>> Concat(const Items& first, const Others& second) {
    std::vector<ElementOf<Items>> joined = ToVector(first);
    joined.insert(joined.end(), std::begin(second), std::end(second));
    return joined;
}

/// The first `count` elements, or all when there are fewer.
template <class Items>
std::vector<ElementOf<Items>> Take(const Items& items, int count) {
    std::vector<ElementOf<Items>> taken;
    for (auto item = std::begin(items); std::ssize(taken) < count && item != std::end(items);) {
        taken.push_back(*item);
        ++item;
    }
    return taken;
}

/// The first element of each key.
template <class Items, class Key = std::identity>
std::vector<ElementOf<Items>> Distinct(const Items& items, Key key = {}) {
    OrderedMap<Projected<Items, Key>, ElementOf<Items>> firsts;
    for (const auto& item : items) {
        firsts.TryAdd(std::invoke(key, item), item);
    }
    return firsts.Values();
}

template <class Items, class Project = std::identity>
Projected<Items, Project> Sum(const Items& items, Project project = {}) {
    Projected<Items, Project> sum{};
    for (const auto& item : items) {
        sum += std::invoke(project, item);
    }
    return sum;
}

/// A stable sort that asks each element for its key once. Use a pair or tuple to order by several keys.
template <class Items, class Key = std::identity, class Less = std::less<>>
std::vector<ElementOf<Items>> OrderBy(const Items& items, Key key = {}, Less less = {}) {
    const std::vector<ElementOf<Items>> elements = ToVector(items);
    const auto keys = Map(elements, key);
    std::vector<std::size_t> order;
    while (order.size() < elements.size()) {
        order.push_back(order.size());
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return less(keys[a], keys[b]) || (!less(keys[b], keys[a]) && a < b);
    });
    return Map(order, [&](std::size_t index) { return elements[index]; });
}

template <class Items, class Key = std::identity>
std::vector<ElementOf<Items>> OrderByDescending(const Items& items, Key key = {}) {
    return OrderBy(items, key, std::greater<>{});
}

/// The first element with the smallest key, or the default value for no elements.
template <class Items, class Key, class Less = std::less<>>
ElementOf<Items> MinBy(const Items& items, Key key, Less less = {}) {
    const auto best = std::min_element(std::begin(items), std::end(items), [&](const auto& a, const auto& b) {
        return less(std::invoke(key, a), std::invoke(key, b));
    });
    return best == std::end(items) ? ElementOf<Items>{} : *best;
}

template <class Items, class Key>
ElementOf<Items> MaxBy(const Items& items, Key key) {
    return MinBy(items, key, std::greater<>{});
}

/// Groups in the order in which their keys first appear.
template <class Items, class Key>
OrderedMap<Projected<Items, Key>, std::vector<ElementOf<Items>>> GroupBy(const Items& items, Key key) {
    OrderedMap<Projected<Items, Key>, std::vector<ElementOf<Items>>> groups;
    for (const auto& item : items) {
        groups[std::invoke(key, item)].push_back(item);
    }
    return groups;
}

inline namespace EnumerableExtensions {

template <class Items>
ElementOf<Items> FirstOr(const Items& items, ElementOf<Items> alternate) {
    return std::begin(items) == std::end(items) ? alternate : *std::begin(items);
}

template <class Items, class Predicate>
ElementOf<Items> FirstOr(const Items& items, Predicate predicate, ElementOf<Items> alternate) {
    return FindFirst(items, predicate).value_or(std::move(alternate));
}

/// The position of the first equal element, or -1.
template <class Items, class Item>
int IndexOf(const Items& items, const Item& item) {
    return FindIndex(items, [&](const auto& element) { return Detail::SameValue{}(item, element); });
}

/// The last element of an empty sequence is the default value; an absent list has none.
template <class Items, class Item>
bool IsLast(const Items& items, const Item& item) {
    return !Detail::IsAbsent(items) && Detail::SameValue{}(item, LastOrDefault(items));
}

/// The element after the first match, or the default value.
template <class Items, class Predicate>
ElementOf<Items> NextOrDefault(const Items& items, Predicate predicate) {
    const auto match = std::find_if(std::begin(items), std::end(items), std::ref(predicate));
    return match == std::end(items) || std::next(match) == std::end(items) ? ElementOf<Items>{} : *std::next(match);
}

/// The default value for no elements. It takes no draw unless there is a choice.
template <class Items>
ElementOf<Items> PickRandom(const Items& items, Random& random) {
    const auto count = static_cast<int>(std::distance(std::begin(items), std::end(items)));
    return count < 2 ? FirstOrDefault(items) : *std::next(std::begin(items), random.Next(count));
}

template <class Items>
ElementOf<Items> PickRandom(const Items& items) {
    const auto count = static_cast<int>(std::distance(std::begin(items), std::end(items)));
    return count < 2 ? FirstOrDefault(items) : *std::next(std::begin(items), SharedRandom::Range(0, count));
}

/// The first `count` elements of a random order, at one draw each.
template <class Items>
std::vector<ElementOf<Items>> Shuffle(const Items& items, Random& random, int count = INT_MAX) {
    std::vector<ElementOf<Items>> shuffled = ToVector(items);
    const auto size = static_cast<int>(shuffled.size());
    const int taken = std::clamp(count, 0, size);
    for (int i = 0; i < taken; ++i) {
        std::iter_swap(shuffled.begin() + i, shuffled.begin() + random.Next(i, size));
    }
    shuffled.erase(shuffled.begin() + taken, shuffled.end());
    return shuffled;
}

template <class Items>
std::vector<ElementOf<Items>> Shuffle(const Items& items) {
    Random random;
    return Shuffle(items, random);
}

/// Equal elements in the same order. An absent list equals only another absent one.
template <class Items, class Others, class Equal = Detail::SameValue>
bool SequenceEqualSafe(const Items& a, const Others& b, Equal equal = {}) {
    return Detail::IsAbsent(a) == Detail::IsAbsent(b) &&
           std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), equal);
}

template <class Items, class Others>
bool NestedSequenceEqualSafe(const Items& a, const Others& b) {
    return SequenceEqualSafe(a, b, [](const auto& x, const auto& y) { return SequenceEqualSafe(x, y); });
}

/// Combines the hashes of the elements in order, wrapping around.
template <class Items, class Hash = Detail::ElementHash>
int HashCodeSafe(const Items& items, Hash hash = {}) {
    unsigned combined = 17;
    for (const auto& item : items) {
        combined = combined * 31 + static_cast<unsigned>(hash(item));
    }
    return static_cast<int>(combined);
}

template <class Items>
int NestedHashCodeSafe(const Items& items) {
    return HashCodeSafe(items, [](const auto& inner) { return Detail::IsAbsent(inner) ? 0 : HashCodeSafe(inner); });
}

/// What is left of `first` when each element of `second` cancels one equal element, with equal ones together.
template <class Items, class Others>
std::vector<ElementOf<Items>> SubtractKeys(const Items& first, const Others& second) {
    std::vector<ElementOf<Items>> left;
    for (const auto& [key, group] : GroupBy(first, std::identity{})) {
        const auto cancelled = std::min(std::count(std::begin(second), std::end(second), key), std::ssize(group));
        left.insert(left.end(), group.begin() + cancelled, group.end());
    }
    return left;
}

}  // namespace EnumerableExtensions
}  // namespace Base
