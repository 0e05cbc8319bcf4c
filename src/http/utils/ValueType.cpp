/*
 * Forwards to the JSON functions that the type's descriptor was built with, and throws where it
 * has none, as for `ByteArray`.
 */
#include "http/utils/ValueType.h"

#include <fmt/format.h>

namespace Pluvo {

std::string ValueType::ToJson(const std::any& value, const Base::JsonSettings& settings) const {
    if (!_write) ThrowNoJsonForm();
    return _write(value, settings);
}

std::any ValueType::FromJson(std::string_view text, const Base::JsonSettings& settings) const {
    if (!_read) ThrowNoJsonForm();
    return _read(text, settings);
}

void ValueType::ThrowNoJsonForm() const {
    throw Base::InvalidCastError(fmt::format("{} has no JSON form", _name));
}

}  // namespace Pluvo
