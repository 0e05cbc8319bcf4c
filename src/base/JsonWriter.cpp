/*
 * Appends JSON to one growing text. `TextOf` hands a fresh writer to a codec, which calls back
 * into the write methods, and `WriteRecord` passes the same writer on to the codec of each field.
 * Nesting isn't tracked: `BeginValue` decides about commas from the last character alone, so
 * callers have to pair each begin with its end and write a key before a value in an object.
 */
#include "base/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace Base {
namespace {

bool StandsForItself(char c) {
    // Bytes from 0x80 up fail whether `char` is signed (negative) or unsigned (above '~'), so they
    // reach the decoder.
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

}  // namespace

std::string JsonWriter::TextOf(const ValueCodec& codec, const void* value, const JsonSettings& settings) {
    JsonWriter writer{settings};
    codec.Write(writer, value);
    return std::move(writer._text);
}

void JsonWriter::WriteNull() {
    BeginValue();
    _text += "null";
}

void JsonWriter::WriteBool(bool value) {
    BeginValue();
    _text += value ? "true" : "false";
}

void JsonWriter::WriteInteger(std::int64_t value) {
    BeginValue();
    _text += std::to_string(value);
}

void JsonWriter::WriteFraction(float value) {
    WriteNumber(ShortestText(value), std::isfinite(value));
}

void JsonWriter::WriteFraction(double value) {
    WriteNumber(ShortestText(value), std::isfinite(value));
}

void JsonWriter::WriteText(std::string_view text) {
    BeginValue();
    _text += '"';
    // Plain runs are copied whole. The loop relies on `NextCodePoint` to move `at` past what it
    // decodes.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t runEnd = std::find_if_not(text.begin() + at, text.end(), StandsForItself) - text.begin();
        _text += text.substr(at, runEnd - at);
        at = runEnd;
        if (at < text.size()) AppendEscaped(NextCodePoint(text, at));
    }
    _text += '"';
}

void JsonWriter::WriteEnum(const EnumTable& table, int value) {
    const EnumTable::Member* member = table.Find(value);
    if (member && !_settings.PlainFieldsOnly) {
        WriteText(member->Snake);
    } else {
        WriteInteger(value);
    }
}

void JsonWriter::WriteRecord(const RecordSchema& schema, const void* record) {
    BeginObject(schema.Tag);
    for (const RecordField& field : schema.FieldsOf(record)) {
        // Has to come before the key, or an omitted field would leave a key without a value.
        if (field.Codec->IsOmitted(*this, field.Value)) continue;
        WriteKey(field.Key);
        field.Codec->Write(*this, field.Value);
    }
    EndObject();
}

void JsonWriter::BeginArray() {
    BeginValue();
    _text += '[';
}

void JsonWriter::EndArray() {
    _text += ']';
}

void JsonWriter::BeginObject(std::string_view tag) {
    BeginValue();
    _text += '{';
    if (!_settings.TagsTypes) return;
    WriteKey(TypeTagKey);
    WriteText(tag);
}

void JsonWriter::WriteKey(std::string_view key) {
    WriteText(key);
    _text += ':';
}

void JsonWriter::EndObject() {
    _text += '}';
}

void JsonWriter::BeginValue() {
    // Call this once per value: a second call would see the first comma and add another. After
    // `{"a":1` the key "b" gets a comma; after `{"a":` the value gets none.
    if (!_text.empty() && _text.back() != '[' && _text.back() != '{' && _text.back() != ':') _text += ',';
}

void JsonWriter::WriteNumber(const std::string& shortest, bool isFinite) {
    if (!isFinite && _settings.FiniteNumbers) throw FormatError(shortest + " cannot be written here: it is no number");
    // `WriteText` begins the value itself.
    if (!isFinite) return WriteText(shortest);
    BeginValue();
    _text += shortest;
    // 5 becomes 5.0, while 1E+20 stays as it is.
    if (shortest.find_first_of(".E") == std::string::npos) _text += ".0";
}

void JsonWriter::AppendEscaped(char32_t character) {
    // The two strings run in parallel: a newline is at index 4 in both, giving `\n`.
    constexpr std::u32string_view escaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\bfnrt";
    if (const auto index = escaped.find(character); index != std::u32string_view::npos) {
        _text += {'\\', letters[index]};
    } else if (character < U' ') {
        _text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
    } else {
        AppendUtf8(_text, character);
    }
}

}  // namespace Base
