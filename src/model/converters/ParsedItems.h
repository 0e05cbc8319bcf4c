#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "model/Model.h"

namespace Borea {

/// The comma-separated items of a configuration text. Each is parsed when a walk reaches it, so a malformed item
/// fails only those who get that far.
template <class T>
class ParsedItems {
public:
    using Parser = T (*)(std::string_view);

    struct Iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;

        const std::string* Item = nullptr;
        Parser Parse = nullptr;

        T operator*() const { return Parse(*Item); }
        Iterator& operator++() { return *this = {Item + 1, Parse}; }
        Iterator operator++(int) { return std::exchange(*this, {Item + 1, Parse}); }
        bool operator==(const Iterator&) const = default;
    };

    ParsedItems(std::string_view text, Parser parse) : _parse(parse) {
        if (!text.empty()) _items = Split(text, ',');
    }

    Iterator begin() const { return {_items.data(), _parse}; }
    Iterator end() const { return {_items.data() + _items.size(), _parse}; }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

private:
    std::vector<std::string> _items;
    Parser _parse;
};

}  // namespace Borea
