#include "framework/pluvo/ConverterUtf8JsonMapper.h"

#include "base/Format.h"
#include "http/utils/ValueType.h"
#include "model/Model.h"

namespace Tarnis {

Pluvo::ByteArray ConverterUtf8JsonMapper::AsBody(const std::any& value, const Pluvo::ValueType& type) const {
    if (!type.IsRecord()) throw ArgumentError(Format("can't send {0} as json: it is no record", type.Name()));
    return Pluvo::BytesOf(type.ToJson(value, JsonSettings::Service));
}

std::any ConverterUtf8JsonMapper::FromResult(std::any result, const Pluvo::ValueType& type) const {
    if (const auto* bytes = std::any_cast<Pluvo::ByteArray>(&result)) {
        return type.FromJson(Pluvo::TextOf(*bytes), JsonSettings::Service);
    }
    if (const auto* text = std::any_cast<std::string>(&result)) return type.FromJson(*text, JsonSettings::Service);
    throw InvalidOperationError(Format("can't deserialize result {0} as json", ClassName(result.type())));
}

}  // namespace Tarnis
