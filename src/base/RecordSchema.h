#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/AnyShared.h"

namespace Base {

class JsonReader;
class JsonWriter;

inline constexpr std::string_view TypeTagKey = "$type";
inline constexpr std::string_view DictionaryTag = "Base.Dictionary, Base";

/// Reads and writes the values of one type through untyped pointers.
struct ValueCodec {
    /// Whether a member with this value is left out by this writer.
    bool (*IsOmitted)(const JsonWriter& writer, const void* value);
    void (*Write)(JsonWriter& writer, const void* value);
    /// Assigns the value read, unless it is a default and `skipDefault` is set.
    void (*Read)(const JsonReader& reader, void* value, bool skipDefault);
};

/// One member of one record.
struct RecordField {
    std::string_view Key;
    const void* Value;
    const ValueCodec* Codec;
};

/// All that the JSON reader and writer know of a record type. Its address identifies the type.
struct RecordSchema {
    RecordSchema(std::string_view space, std::string_view name, std::vector<RecordField> (*fieldsOf)(const void*),
                 AnyShared (*readNew)(const JsonReader&));

    std::string_view Name;
    /// "<namespace>.<record>, <namespace>".
    std::string Tag;
    std::vector<RecordField> (*FieldsOf)(const void* record);
    AnyShared (*ReadNew)(const JsonReader& reader);
};

/// The records that a type tag may name where a member can hold anything. Any other tag fails the read.
using KnownRecords = std::vector<const RecordSchema*>;

}  // namespace Base
