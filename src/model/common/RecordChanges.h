#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Sequences.h"
#include "model/Model.h"

namespace Borea {

// Small changes to immutable records and lists. What is not changed stays shared.

/// The record, or a blank one to read from when it is absent: `OrBlank(params.Sinks).Values`.
template <class T>
const T& OrBlank(const Shared<T>& record) {
    static const T blank{};
    return record ? *record : blank;
}

/// A copy with one field changed: `With(sink, &Sink::Unlocked, true)`. An absent record starts from an empty builder.
template <class T, class Field>
Shared<T> With(const Shared<T>& record, Field T::* field, std::type_identity_t<Field> value) {
    auto next = record ? typename T::Builder{*record} : typename T::Builder{};
    next.*field = std::move(value);
    return next.Build();
}

/// A predicate for the records with an id, which must outlive it.
inline auto HasId(std::string_view id) {
    return [id](const auto& record) { return record && record->Id == id; };
}

/// The entries of a list that are there, such as those of a compact text that could be read.
template <class T>
List<T> WithoutAbsent(const List<T>& records) {
    return records.Without([](const Shared<T>& record) { return !record; });
}

/// The list with the record in place of every match; the same list when nothing matches.
template <class T, class Predicate>
List<T> Replacing(const List<T>& records, Predicate matches, const Shared<T>& record) {
    const int first = FindIndex(records, matches);
    if (first < 0) return records;
    auto items = records.Items();
    std::replace_if(items.begin() + first, items.end(), matches, record);
    return items;
}

/// The list with the record in place of every one with its id.
template <class T>
List<T> Replacing(const List<T>& records, const Shared<T>& record) {
    return Replacing(records, HasId(record->Id), record);
}

/// As `Replacing`, but the record is appended when nothing matches.
template <class T, class Predicate>
List<T> ReplacingOrAdding(const List<T>& records, Predicate matches, const Shared<T>& record) {
    return Any(records, matches) ? Replacing(records, matches, record) : records.With(record);
}

/// The list without its first match; the same list when nothing matches.
template <class T, class Predicate>
List<T> WithoutFirst(const List<T>& records, Predicate matches) {
    const int first = FindIndex(records, matches);
    if (first < 0) return records;
    auto items = records.Items();
    items.erase(items.begin() + first);
    return items;
}

}  // namespace Borea
