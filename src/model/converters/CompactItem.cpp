#include "model/converters/CompactItem.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Borea {

CompactItem::CompactItem(std::string_view text) : _parts(Base::Split(text, ':')) {}

const std::string& CompactItem::operator[](std::size_t index) const {
    if (index >= _parts.size()) {
        throw Base::FormatError(Base::Format("{0} has no part {1}", Base::Quoted(Base::Join(_parts, ":")), index + 1));
    }
    return _parts[index];
}

}  // namespace Borea
