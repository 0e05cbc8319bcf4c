#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Borea {

/// One item of a compact text, such as "wood:5", split at its colons. Nothing is trimmed.
class CompactItem {
public:
    explicit CompactItem(std::string_view text);

    /// At least 1.
    std::size_t Count() const { return _parts.size(); }

    /// Throws `FormatError` when the item has too few parts.
    const std::string& operator[](std::size_t index) const;

private:
    std::vector<std::string> _parts;
};

/// Throws `ContentError` for a name that would break the compact text it is saved in, and with it the whole save.
void RejectSeparators(std::string_view name, std::string_view separators);

}  // namespace Borea
