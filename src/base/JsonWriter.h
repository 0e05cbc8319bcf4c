#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/JsonSettings.h"
#include "base/RecordSchema.h"

namespace Base {

class EnumTable;

/// Writes JSON without spaces straight into a text.
class JsonWriter {
public:
    explicit JsonWriter(const JsonSettings& settings) : _settings(settings) {}

    static std::string TextOf(const ValueCodec& codec, const void* value, const JsonSettings& settings);

    const JsonSettings& Settings() const { return _settings; }

    void WriteNull();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    /// The shortest form that reads back the same, with ".0" after a whole value. NaN and infinities become texts.
    void WriteFraction(float value);
    void WriteFraction(double value);
    /// A byte that is not UTF-8 becomes U+FFFD, so that what is written can always be read.
    void WriteText(std::string_view text);
    void WriteEnum(const EnumTable& table, int value);
    void WriteRecord(const RecordSchema& schema, const void* record);

    void BeginArray();
    void EndArray();
    /// The tag is written only under settings that tag types.
    void BeginObject(std::string_view tag);
    void WriteKey(std::string_view key);
    void EndObject();

private:
    void BeginValue();
    void WriteNumber(const std::string& shortest, bool isFinite);
    void AppendEscaped(char32_t character);

    JsonSettings _settings;
    std::string _text;
};

}  // namespace Base
