/*
 * Casts, writes and reads values whose type is known only at run time. A record travels with its
 * schema, which checks casts and drives its JSON form; other kinds go through the JsonForm of the
 * type they hold.
 */
#include "base/AnyValue.h"

#include <fmt/format.h>

#include <array>

namespace Base {

AnyShared AnyValue::RecordOf(const RecordSchema& schema) const {
    if (IsNull()) return {};
    const auto* record = std::get_if<AnyRecord>(&_value);
    // Schemas are compared by address, so each record type must have a single schema object.
    if (!record || record->Schema != &schema) FailCast(schema.Name);
    return record->Instance;
}

void AnyValue::FailCast(std::string_view wanted) const {
    // The order must follow the alternatives of the variant, as index() picks the entry: a text
    // has index 4. A record is named by its schema instead.
    constexpr std::array<std::string_view, std::variant_size_v<decltype(_value)>> kinds{
        "nothing", "a boolean", "a whole number", "a fractional number",
        "a text",  "a record",  "a list",         "a dictionary"};
    const auto* record = std::get_if<AnyRecord>(&_value);
    throw InvalidCastError(
        fmt::format("can't cast {} to {}", record ? record->Schema->Name : kinds[_value.index()], wanted));
}

void JsonForm<AnyValue>::Write(JsonWriter& writer, const AnyValue& value) {
    const auto write = [&]<class Held>(const Held& held) {
        if constexpr (std::same_as<Held, std::monostate>) {
            writer.WriteNull();
        } else if constexpr (std::same_as<Held, AnyValue::AnyRecord>) {
            writer.WriteRecord(*held.Schema, held.Instance.Get());
        } else if constexpr (requires { *held; }) {
            // Lists and dictionaries are held by shared pointer, so they are written through it.
            JsonForm<std::remove_cvref_t<decltype(*held)>>::Write(writer, *held);
        } else {
            JsonForm<Held>::Write(writer, held);
        }
    };
    std::visit(write, value._value);
}

AnyValue JsonForm<AnyValue>::Read(const JsonReader& reader) {
    switch (reader.ValueKind()) {
        case JsonReader::Kind::Null: return nullptr;
        case JsonReader::Kind::Bool: return reader.ReadBool();
        case JsonReader::Kind::Integer: return JsonForm<std::int64_t>::Read(reader);
        case JsonReader::Kind::Fraction: return reader.ReadDouble();
        case JsonReader::Kind::Text: return reader.ReadText();
        case JsonReader::Kind::Array: return JsonForm<AnyValue::Array>::Read(reader);
        case JsonReader::Kind::Object: break;
    }
    // An object without a known tag is not an error but becomes a dictionary.
    const RecordSchema* schema = reader.TaggedRecord();
    if (!schema) return JsonForm<AnyValue::Dictionary>::Read(reader);
    AnyValue record;
    record._value = AnyValue::AnyRecord{schema, schema->ReadNew(reader)};
    return record;
}

}  // namespace Base
