#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonSettings.h"
#include "base/RecordSchema.h"

namespace Base {

class EnumTable;

/// One value of a parsed document, read as a chosen type. Every failure is a `FormatError` that gives its path.
class JsonReader {
public:
    enum class Kind { Null, Bool, Integer, Fraction, Text, Array, Object };

    /// Reads the root of a document. The arguments must outlive the reader.
    JsonReader(const Json& root, const JsonSettings& settings, const KnownRecords& known)
        : _json(root), _settings(settings), _known(known) {}

    static void ReadDocument(std::string_view text, const ValueCodec& codec, void* value, const JsonSettings& settings,
                             const KnownRecords& known = {});

    Kind ValueKind() const;
    bool IsNull() const { return ValueKind() == Kind::Null; }

    bool ReadBool() const;
    std::int64_t ReadInteger(std::int64_t min, std::int64_t max) const;
    float ReadFloat() const;
    double ReadDouble() const;
    const std::string& ReadText() const;
    int ReadEnum(const EnumTable& table) const;
    DateTime ReadDate() const;

    /// Hands a text, or a number's decimal text, to a converter unless it is empty. With a `loggedName` a failure is
    /// also written to the console.
    void ReadCompactText(const std::function<void(std::string_view)>& read, std::string_view loggedName) const;

    /// Assigns the members of a newly constructed record.
    void ReadRecord(const RecordSchema& schema, void* record) const;

    void ForEachItem(const std::function<void(const JsonReader&)>& read) const;
    void ForEachEntry(const std::function<void(const std::string&, const JsonReader&)>& read) const;

    /// The known record that this object's tag names; null for a dictionary or an object without a tag.
    const RecordSchema* TaggedRecord() const;

    /// Such as "worlds[0].sinks[2].required".
    std::string Path() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader(const JsonReader& parent, const Json& json, const std::string* key, std::size_t index)
        : _json(json), _settings(parent._settings), _known(parent._known), _parent(&parent), _key(key), _index(index) {}

    void Expect(bool fits, std::string_view expected) const;
    const std::string* Tag() const;
    void ExpectObject(std::string_view tag) const;

    const Json& _json;
    const JsonSettings& _settings;
    const KnownRecords& _known;
    const JsonReader* _parent = nullptr;
    /// The value's place in its parent: a member's key, or else an item's index.
    const std::string* _key = nullptr;
    std::size_t _index = 0;
};

}  // namespace Base
