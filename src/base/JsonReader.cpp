/*
 * Reads a parsed JSON tree into typed values, with each reader standing on one value of the tree.
 * ReadDocument parses the text and hands a root reader to a codec; ReadRecord, ForEachItem and
 * ForEachEntry then make child readers that know their parent and their key or index. That chain
 * is walked only to name the place of a problem, which Fail throws as a FormatError. The settings
 * decide whether type tags, non-finite numbers and long texts are accepted.
 */
#include "base/JsonReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Enum.h"
#include "base/Errors.h"
#include "base/Runtime.h"
#include "base/Text.h"

namespace Base {
namespace {

/// Whole numbers below this size are exact in a double.
constexpr double ExactWholeLimit = 0x1p53;

// Expects a number. 3.0 counts as 3, while 2.5, NaN and anything from 2^53 upwards in size give no
// value, which also keeps the conversion from a double in range.
std::optional<std::int64_t> WholeNumberIn(const Json& json) {
    if (json.is_number_float()) {
        const auto value = json.get<double>();
        if (std::trunc(value) != value || std::abs(value) >= ExactWholeLimit) return std::nullopt;
    } else if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
        return std::nullopt;
    }
    return json.get<std::int64_t>();
}

// An exact match goes first, so two fields whose keys differ only in letter case can still be told
// apart.
const RecordField* FieldFor(const std::vector<RecordField>& fields, std::string_view key) {
    auto found = std::ranges::find(fields, key, &RecordField::Key);
    if (found == fields.end()) {
        found =
            std::ranges::find_if(fields, [&](const RecordField& field) { return EqualsIgnoreCase(field.Key, key); });
    }
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace

void JsonReader::ReadDocument(std::string_view text, const ValueCodec& codec, void* value, const JsonSettings& settings,
                              const KnownRecords& known) {
    // The tree lives only for this call, so a codec must copy what it wants to keep.
    const Json root = ParseJson(text);
    codec.Read(JsonReader{root, settings, known}, value, false);
}

JsonReader::Kind JsonReader::ValueKind() const {
    if (_json.is_object()) return Kind::Object;
    if (_json.is_array()) return Kind::Array;
    if (_json.is_string()) return Kind::Text;
    if (_json.is_number()) return _json.is_number_float() ? Kind::Fraction : Kind::Integer;
    return _json.is_boolean() ? Kind::Bool : Kind::Null;
}

bool JsonReader::ReadBool() const {
    // The check comes before the read, because the library would throw its own exception, without
    // the path, for a wrong type.
    Expect(_json.is_boolean(), "true or false");
    return _json.get<bool>();
}

std::int64_t JsonReader::ReadInteger(std::int64_t min, std::int64_t max) const {
    Expect(_json.is_number(), "a whole number");
    const auto value = WholeNumberIn(_json);
    if (!value || *value < min || *value > max) {
        Fail(fmt::format("{} is not a whole number from {} to {}", _json.dump(), min, max));
    }
    return *value;
}

float JsonReader::ReadFloat() const {
    const double value = ReadDouble();
    const auto narrowed = static_cast<float>(value);
    // 1e39 fits a double but becomes infinite as a float, so it fails. A value that was infinite
    // already passes through.
    if (std::isfinite(value) && !std::isfinite(narrowed)) Fail(fmt::format("{} is too large", value));
    return narrowed;
}

double JsonReader::ReadDouble() const {
    if (_json.is_number()) {
        const auto value = _json.get<double>();
        if (_settings.FiniteNumbers && !std::isfinite(value)) Fail(fmt::format("{} is too large", _json.dump()));
        return value;
    }
    const auto special = _json.is_string() ? TryParseDouble(ReadText()) : std::nullopt;
    // A text stands for a number only when it reads as infinity or NaN; a finite number in quotes
    // is refused.
    Expect(special && !std::isfinite(*special), "a number");
    if (_settings.FiniteNumbers) Fail(Quoted(ReadText()) + " is no number that can stand here");
    return *special;
}

const std::string& JsonReader::ReadText() const {
    Expect(_json.is_string(), "a text");
    const auto& text = _json.get_ref<const std::string&>();
    // The limit counts bytes, not characters, and 0 turns it off.
    if (_settings.MostTextBytes != 0 && text.size() > _settings.MostTextBytes) {
        Fail(fmt::format("a text of {} bytes is longer than the {} that may stand here", text.size(),
                         _settings.MostTextBytes));
    }
    return text;
}

int JsonReader::ReadEnum(const EnumTable& table) const {
    using Limits = std::numeric_limits<int>;
    // Any number that fits an int is accepted here, even one that no member has.
    if (_json.is_number()) return static_cast<int>(ReadInteger(Limits::min(), Limits::max()));
    const auto value = table.TryParse(ReadText(), Spelling::Snake);
    if (!value) Fail(fmt::format("{} is not a {}", Quoted(ReadText()), table.Name()));
    return *value;
}

DateTime JsonReader::ReadDate() const {
    const auto date = DateTime::TryParse(ReadText());
    if (!date) Fail(Quoted(ReadText()) + " is not a date");
    return *date;
}

void JsonReader::ReadCompactText(const std::function<void(std::string_view)>& read, std::string_view loggedName) const {
    const std::string text = _json.is_number() ? _json.dump() : ReadText();
    // An empty text leaves the target as it was, since the callback is not run.
    if (text.empty()) return;
    try {
        // Only an Error gets the path added; other exceptions, Cancelled among them, pass through
        // unchanged.
        read(text);
    } catch (const Error& error) {
        if (!loggedName.empty()) {
            Console::Error(Describe(std::current_exception()));
            Console::Error(fmt::format("[Json]: Error while deserializing {0} -> {1} in {0} at path {2}", loggedName,
                                       text, Path()));
        }
        Fail(error.what());
    }
}

// The document's keys drive the loop, so a field that is missing or null there keeps the value the
// record already had, and unknown keys are skipped. If two keys match one field, the later one
// wins.
void JsonReader::ReadRecord(const RecordSchema& schema, void* record) const {
    ExpectObject(schema.Tag);
    const std::vector<RecordField> fields = schema.FieldsOf(record);
    for (const auto& [key, json] : _json.get_ref<const Json::object_t&>()) {
        const RecordField* field = FieldFor(fields, key);
        if (!field || json.is_null()) continue;
        // The member belongs to `record`, which is not constant.
        field->Codec->Read({*this, json, &key, 0}, const_cast<void*>(field->Value), _settings.OmitsDefaults);
    }
}

void JsonReader::ForEachItem(const std::function<void(const JsonReader&)>& read) const {
    Expect(_json.is_array(), "an array");
    for (std::size_t index = 0; index < _json.size(); ++index) read({*this, _json[index], nullptr, index});
}

void JsonReader::ForEachEntry(const std::function<void(const std::string&, const JsonReader&)>& read) const {
    ExpectObject(DictionaryTag);
    for (const auto& [key, json] : _json.get_ref<const Json::object_t&>()) {
        // With tagging off, a key that equals the type tag is an ordinary entry.
        if (!_settings.TagsTypes || key != TypeTagKey) read(key, {*this, json, &key, 0});
    }
}

// Null means that the value is to be read without a record's schema: tagging is off, there is no
// tag, or the tag marks a dictionary. An unknown tag fails instead.
const RecordSchema* JsonReader::TaggedRecord() const {
    const std::string* tag = Tag();
    if (!tag || *tag == DictionaryTag) return nullptr;
    const auto known = std::ranges::find(_known, *tag, &RecordSchema::Tag);
    if (known == _known.end()) Fail("the type tag " + Quoted(*tag) + " names no saved record");
    return *known;
}

// Builds the path from the root down by recursion: the key items, then index 2, then the key name
// give items[2].name. The root adds nothing, so an item of a root array is just [2].
std::string JsonReader::Path() const {
    if (!_parent) return {};
    const std::string parent = _parent->Path();
    if (!_key) return fmt::format("{}[{}]", parent, _index);
    return parent.empty() ? *_key : parent + "." + *_key;
}

void JsonReader::Fail(std::string_view problem) const {
    throw FormatError(fmt::format("{} at {}", problem, _parent ? Path() : "the root"));
}

void JsonReader::Expect(bool fits, std::string_view expected) const {
    if (!fits) Fail(fmt::format("expected {} but found {}", expected, _json.type_name()));
}

const std::string* JsonReader::Tag() const {
    if (!_settings.TagsTypes) return nullptr;
    const auto tag = _json.find(TypeTagKey);
    // A value that is no object has no such member and so counts as untagged. The child reader
    // makes a tag that is not a text fail at the tag's own path.
    return tag == _json.end() ? nullptr : &JsonReader{*this, *tag, &tag.key(), 0}.ReadText();
}

void JsonReader::ExpectObject(std::string_view tag) const {
    Expect(_json.is_object(), "an object");
    // A missing tag is accepted; only a different one fails.
    if (const std::string* found = Tag(); found && *found != tag) {
        Fail(fmt::format("expected the type tag \"{}\" but found {}", tag, Quoted(*found)));
    }
}

}  // namespace Base
