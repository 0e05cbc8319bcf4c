/*
 * Converts request bodies to bytes and raw responses to the type a caller awaits. FromResult gets
 * either the downloaded bytes or, for an empty body, the response's headers, and each mapper tells
 * the two apart by the type held in the std::any.
 */
#include "http/mappers/Mappers.h"

#include "base/Text.h"
#include "engine/platform/web/HeaderMap.h"
#include "http/utils/Unbox.h"
#include "http/utils/ValueType.h"

namespace Pluvo {
namespace {

constexpr Base::JsonSettings PlainJson{.PlainFieldsOnly = true};

// The pointer form of any_cast gives null for another type instead of throwing. The pointer looks
// into the argument, so it lasts only as long as that does.
const Engine::HeaderMap* AsHeaders(const std::any& result) {
    return std::any_cast<Engine::HeaderMap>(&result);
}

}  // namespace

ByteArray NopMapper::AsBody(const std::any& value, const ValueType&) const {
    return Unbox<ByteArray>(value);
}

// An empty body arrives as the response's headers, which are no bytes: that is an invalid cast where it is read.
std::any NopMapper::FromResult(std::any result, const ValueType&) const {
    return result;
}

ByteArray Utf8TextMapper::AsBody(const std::any& value, const ValueType&) const {
    return BytesOf(Unbox<std::string>(value));
}

// An empty body arrives as the response's headers, which are no text.
std::any Utf8TextMapper::FromResult(std::any result, const ValueType&) const {
    return std::string(TextOf(Unbox<ByteArray>(std::move(result))));
}

ByteArray Utf8EngineJsonMapper::AsBody(const std::any& value, const ValueType& type) const {
    return BytesOf(type.ToJson(value, PlainJson));
}

std::any Utf8EngineJsonMapper::FromResult(std::any result, const ValueType& type) const {
    if (const auto* bytes = std::any_cast<ByteArray>(&result)) return type.FromJson(TextOf(*bytes), PlainJson);
    if (const auto* text = std::any_cast<std::string>(&result)) return type.FromJson(*text, PlainJson);
    // An empty body ends here too, as it arrives as headers.
    throw Base::InvalidOperationError("the response holds no JSON");
}

std::any HeadersMapper::FromResult(std::any result, const ValueType&) const {
    return AsHeaders(result) ? result : std::any();
}

// A header of "512" gives 512; a downloaded body in place of headers, or text that does not parse,
// gives 0.
std::any ContentLengthMapper::FromResult(std::any result, const ValueType&) const {
    const auto* headers = AsHeaders(result);
    const auto length = headers ? Engine::FindHeader(*headers, "Content-Length") : std::nullopt;
    return Base::TryParseLong(length.value_or("")).value_or(0);
}

// A downloaded body gives an empty string, while headers without the field give an empty std::any.
std::any ContentTypeMapper::FromResult(std::any result, const ValueType&) const {
    const auto* headers = AsHeaders(result);
    if (!headers) return std::string();
    const auto contentType = Engine::FindHeader(*headers, "Content-Type");
    return contentType ? std::any(*contentType) : std::any();
}

}  // namespace Pluvo
