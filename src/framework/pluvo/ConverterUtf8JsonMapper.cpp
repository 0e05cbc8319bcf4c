/*
 * Turns a record into JSON bytes for a request, and a request's result back into a typed value,
 * both under the service settings. The result comes type-erased, so reading tries raw bytes first
 * and then text. Whatever matches neither ends in an exception that describes it.
 */
#include "framework/pluvo/ConverterUtf8JsonMapper.h"

#include "base/Format.h"
#include "engine/platform/web/HeaderMap.h"
#include "http/utils/ValueType.h"
#include "model/Model.h"

namespace Tarnis {
namespace {

/// What a failure names of a result: an answer without a body gives its headers, never a type of the code.
std::string TextFormOf(const std::any& result) {
    if (const auto* headers = std::any_cast<Engine::HeaderMap>(&result)) {
        std::string text = "{";
        // The text starts as a lone brace, so the size test puts a comma before each pair but the
        // first: two headers give "{a: 1, b: 2} (an answer with no body)".
        for (const auto& [name, value] : *headers) text += (text.size() > 1 ? ", " : "") + name + ": " + value;
        return text + "} (an answer with no body)";
    }
    return result.has_value() ? "of an unknown kind" : "(nothing)";
}

}  // namespace

Pluvo::ByteArray ConverterUtf8JsonMapper::AsBody(const std::any& value, const Pluvo::ValueType& type) const {
    if (!type.IsRecord()) throw ArgumentError(Format("can't send {0} as json: it is no record", type.Name()));
    return Pluvo::BytesOf(type.ToJson(value, JsonSettings::Service));
}

std::any ConverterUtf8JsonMapper::FromResult(std::any result, const Pluvo::ValueType& type) const {
    if (const auto* bytes = std::any_cast<Pluvo::ByteArray>(&result)) {
        return type.FromJson(Pluvo::TextOf(*bytes), JsonSettings::Service);
    }
    if (const auto* text = std::any_cast<std::string>(&result)) return type.FromJson(*text, JsonSettings::Service);
    throw InvalidOperationError(Format("can't deserialize result {0} as json", TextFormOf(result)));
}

}  // namespace Tarnis
