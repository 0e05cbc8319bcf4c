#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"
#include "model/Model.h"
#include "model/converters/CompactItem.h"

namespace Borea {

/// "kind:number" for a record constructed from an enumerator `Type` and the number. An unknown kind or a bad number
/// reads as absent; a known kind without a number is an error.
template <class T, auto Number = &T::Amount>
struct KindAndNumberConverter {
    static std::string Write(const Shared<T>& record) {
        return NameOf(record->Type, Spelling::Lower) + ':' + std::to_string((*record).*Number);
    }

    static Shared<T> Read(std::string_view text) {
        const CompactItem item{text};
        const auto kind = TryParseEnum<decltype(T::Type)>(item[0]);
        const auto number = kind ? TryParseInt(item[1]) : std::nullopt;
        return number ? Share(T{*kind, *number}) : nullptr;
    }
};

enum class NameCase { Kept, Lowered };

/// "name:amount" for a record whose `Type` is a free text, written in lower case. A bad amount reads as absent.
template <class T, NameCase ReadCase>
struct NameAndAmountConverter {
    static std::string Write(const Shared<T>& record) {
        return ToLowerAscii(record->Type) + ':' + std::to_string(record->Amount);
    }

    static Shared<T> Read(std::string_view text) {
        const CompactItem item{text};
        const auto amount = TryParseInt(item[1]);
        const std::string name{Trim(item[0])};
        return amount ? Share(T{ReadCase == NameCase::Lowered ? ToLowerAscii(name) : name, *amount}) : nullptr;
    }
};

/// The items' texts joined by commas. An item that reads as absent keeps its place in the list.
template <class T, class ItemConverter>
struct ListConverter {
    static std::string Write(const List<T>& items) {
        std::string text =
            Join(items, ",", [](const Shared<T>& item) { return item ? ItemConverter::Write(item) : ""; });
        std::erase(text, '"');
        return text;
    }

    static List<T> Read(std::string_view text) {
        typename List<T>::Vector items;
        for (const std::string& part : Split(text, ',')) {
            items.push_back(IsBlank(part) ? nullptr : ItemConverter::Read(Trim(part)));
        }
        return items;
    }
};

}  // namespace Borea
