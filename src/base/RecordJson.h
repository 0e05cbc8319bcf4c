/*
 * Turns values and records into JSON text and back, choosing a JsonForm for each type at compile
 * time. ToJson and FromJson hand the writer or reader a CodecOf constant, whose functions take
 * untyped addresses. For a record, the form passes on its SchemaOf, through which FieldsOf yields
 * a key, an address and a codec for each member. Members that are records, lists or dictionaries
 * go through their own forms in the same way. The forms themselves hold no state.
 */
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/Record.h"

namespace Base {

/// How one type is written and read: `Write(writer, value)` and `Read(reader)`, with `IsAbsent(value)` for a type that
/// can be absent and `IsDefault(value)` for one whose default the save leaves out.
template <class T>
struct JsonForm;

/// Stores a member as one short text: `Write(value)` gives it and `Read(text)` parses it.
template <class T>
concept TextConverter = requires(std::string_view text) {
    { T::Write(T::Read(text)) } -> std::same_as<std::string>;
};

// Having both a string key_type and a mapped_type is what makes a dictionary; a set of strings has
// no mapped_type and does not match.
template <class T>
concept TextDictionary = std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; };

namespace Detail {

/// For types whose default is their zero.
template <class T>
struct ZeroIsDefault {
    // A negative zero equals zero and so counts as default. For an enum, the default is the member
    // whose number is 0.
    static bool IsDefault(const T& value) { return value == T{}; }
};

// Works for any container that can be iterated, names its value_type and can be made from a
// std::vector of its items.
template <class Items>
struct ArrayForm {
    using Item = typename Items::value_type;

    static void Write(JsonWriter& writer, const Items& items) {
        writer.BeginArray();
        for (const Item& item : items) JsonForm<Item>::Write(writer, item);
        writer.EndArray();
    }

    static Items Read(const JsonReader& reader) {
        // Null gives a value-initialised container instead of going on to the items.
        if (reader.IsNull()) return {};
        std::vector<Item> items;
        reader.ForEachItem([&](const JsonReader& item) { items.push_back(JsonForm<Item>::Read(item)); });
        return items;
    }
};

// The member's type needs an IsAbsent in its own JsonForm, since ErasedForm finds the one here and
// calls it for every converted member.
template <class T, class Converter>
struct ConvertedForm {
    static bool IsAbsent(const T& value) { return JsonForm<T>::IsAbsent(value); }
    static void Write(JsonWriter& writer, const T& value) { writer.WriteText(Converter::Write(value)); }

    static T Read(const JsonReader& reader) {
        std::string_view loggedName;
        // LoggedName is optional in a converter; without it an empty name is passed on.
        if constexpr (requires { Converter::LoggedName; }) loggedName = Converter::LoggedName;
        T value;
        reader.ReadCompactText([&](std::string_view text) { value = Converter::Read(text); }, loggedName);
        return value;
    }
};

/// The form of a field: its converter's when the first option is one, else its type's.
template <class T, class... Options>
struct FieldForm {
    using Type = JsonForm<T>;
};

// Only the first option is looked at. A converter that follows another option, such as
// Compare::Never, is not used, and the member keeps the form of its type.
template <class T, TextConverter Converter, class... Options>
struct FieldForm<T, Converter, Options...> {
    using Type = ConvertedForm<T, Converter>;
};

// Puts a typed form behind functions that take void pointers, so that the writer and reader can
// handle a member without knowing its type. The address must really point to a T, as the casts
// check nothing.
template <class T, class Form>
struct ErasedForm {
    static bool IsDefault([[maybe_unused]] const T& value) {
        // A form without IsDefault has no default to leave out, so its values are always kept.
        if constexpr (requires { Form::IsDefault(value); }) return Form::IsDefault(value);
        return false;
    }

    static bool IsOmitted(const JsonWriter& writer, const void* erased) {
        const T& value = *static_cast<const T*>(erased);
        // Absence decides alone where the form knows it, whatever the settings say about defaults.
        // An optional int that holds 0 is present and therefore written.
        if constexpr (requires { Form::IsAbsent(value); }) return Form::IsAbsent(value);
        // A dictionary is left out or kept by this setting alone, and being empty makes no
        // difference.
        if constexpr (TextDictionary<T>) return writer.Settings().PlainFieldsOnly;
        return writer.Settings().OmitsDefaults && IsDefault(value);
    }

    static void Write(JsonWriter& writer, const void* value) { Form::Write(writer, *static_cast<const T*>(value)); }

    static void Read(const JsonReader& reader, void* target, bool skipDefault) {
        T value = Form::Read(reader);
        // With skipDefault, a default that was read leaves the target as it was: a member that
        // starts at 5 stays 5 when the text says 0.
        if (!skipDefault || !IsDefault(value)) *static_cast<T*>(target) = std::move(value);
    }
};

}  // namespace Detail

// Being an inline variable, each pair of type and form has one codec with one address in the whole
// program, so FieldsOf can store pointers to it.
template <class T, class Form = JsonForm<T>>
inline constexpr ValueCodec CodecOf{Detail::ErasedForm<T, Form>::IsOmitted, Detail::ErasedForm<T, Form>::Write,
                                    Detail::ErasedForm<T, Form>::Read};

template <>
struct JsonForm<bool> : Detail::ZeroIsDefault<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.WriteBool(value); }
    static bool Read(const JsonReader& reader) { return reader.ReadBool(); }
};

template <std::signed_integral T>
struct JsonForm<T> : Detail::ZeroIsDefault<T> {
    static void Write(JsonWriter& writer, T value) { writer.WriteInteger(value); }
    static T Read(const JsonReader& reader) {
        // The reader gets the limits of T, such as -32768 and 32767 for 16 bits, because the cast
        // by itself would not report a value outside them.
        return static_cast<T>(reader.ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <std::floating_point T>
struct JsonForm<T> : Detail::ZeroIsDefault<T> {
    static void Write(JsonWriter& writer, T value) { writer.WriteFraction(value); }
    static T Read(const JsonReader& reader) {
        return std::is_same_v<T, float> ? reader.ReadFloat() : static_cast<T>(reader.ReadDouble());
    }
};

template <NamedEnum T>
struct JsonForm<T> : Detail::ZeroIsDefault<T> {
    static void Write(JsonWriter& writer, T value) { writer.WriteEnum(EnumTableOf(value), static_cast<int>(value)); }
    static T Read(const JsonReader& reader) { return static_cast<T>(reader.ReadEnum(EnumTableOf(T{}))); }
};

template <>
struct JsonForm<DateTime> : Detail::ZeroIsDefault<DateTime> {
    static void Write(JsonWriter& writer, DateTime value) { writer.WriteText(value.ToIsoString()); }
    static DateTime Read(const JsonReader& reader) { return reader.ReadDate(); }
};

/// The empty text stands for an absent one. Where the two differ, use `std::optional<std::string>`.
template <>
struct JsonForm<std::string> {
    static bool IsAbsent(const std::string& text) { return text.empty(); }
    static void Write(JsonWriter& writer, const std::string& text) { writer.WriteText(text); }
    static std::string Read(const JsonReader& reader) { return reader.IsNull() ? std::string() : reader.ReadText(); }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static bool IsAbsent(const std::optional<T>& value) { return !value; }
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        value ? JsonForm<T>::Write(writer, *value) : writer.WriteNull();
    }
    static std::optional<T> Read(const JsonReader& reader) {
        return reader.IsNull() ? std::nullopt : std::optional(JsonForm<T>::Read(reader));
    }
};

template <class T>
struct JsonForm<Shared<T>> {
    static bool IsAbsent(const Shared<T>& record) { return !record; }
    static void Write(JsonWriter& writer, const Shared<T>& record) {
        record ? JsonForm<T>::Write(writer, *record) : writer.WriteNull();
    }
    static Shared<T> Read(const JsonReader& reader) {
        // Each value that is not null becomes a new instance, so two members that pointed to one
        // record before writing point to two after reading.
        return reader.IsNull() ? nullptr : Share(JsonForm<T>::Read(reader));
    }
};

// IsAbsent tells a missing list from an empty one, so only the missing one is left out of a
// record.
template <class T>
struct JsonForm<List<T>> : Detail::ArrayForm<List<T>> {
    static bool IsAbsent(const List<T>& list) { return !list.IsPresent(); }
};

// A vector has neither an absent nor a default state here, so ErasedForm never omits it, even when
// it is empty.
template <class T>
struct JsonForm<std::vector<T>> : Detail::ArrayForm<std::vector<T>> {};

/// Entries are always written, whatever their value.
template <TextDictionary T>
struct JsonForm<T> {
    using Entry = JsonForm<typename T::mapped_type>;

    static void Write(JsonWriter& writer, const T& dictionary) {
        writer.BeginObject(DictionaryTag);
        for (const auto& [key, value] : dictionary) {
            writer.WriteKey(key);
            Entry::Write(writer, value);
        }
        writer.EndObject();
    }

    static T Read(const JsonReader& reader) {
        T dictionary;
        // Assigning through the index means that a later value replaces an earlier one under the
        // same key. The mapped type must be default-constructible for it.
        reader.ForEachEntry([&](const std::string& key, const JsonReader& at) { dictionary[key] = Entry::Read(at); });
        return dictionary;
    }
};

template <Record T>
struct JsonForm<T> {
    static void Write(JsonWriter& writer, const T& record) {
        // The hook runs before any member is written. It is called on a const record, so it has to
        // be a const method.
        if constexpr (requires { record.OnWrite(); }) record.OnWrite();
        writer.WriteRecord(SchemaOf<T>(), &record);
    }

    static T Read(const JsonReader& reader) {
        // The record starts from its member initialisers, and a member that the reader does not
        // assign keeps that value.
        T record{};
        reader.ReadRecord(SchemaOf<T>(), &record);
        // Runs once the members have been read, so the hook can work out values that depend on
        // several of them.
        if constexpr (requires { record.OnRead(); }) record.OnRead();
        return record;
    }
};

namespace Detail {

// The addresses point into the record that was passed in, so the list is good only for that
// instance and while it lives. Its order is that of the calls in T::Fields.
template <class T>
std::vector<RecordField> FieldsOf(const void* erased) {
    std::vector<RecordField> fields;
    T::Fields([&]<class Member, class Owner, class... Options>(const char* key, Member Owner::* member, Options...) {
        using Form = typename FieldForm<Member, Options...>::Type;
        fields.push_back({key, &(static_cast<const T*>(erased)->*member), &CodecOf<Member, Form>});
    });
    return fields;
}

// Gives a record as a shared pointer without its static type, for use where the type is known only
// through its schema.
template <class T>
AnyShared ReadNew(const JsonReader& reader) {
    return JsonForm<Shared<T>>::Read(reader).Pointer();
}

// A record may set its own in a constant called Namespace; the others get the default.
template <class T>
constexpr std::string_view NamespaceOf() {
    if constexpr (requires { T::Namespace; }) return T::Namespace;
    return "Borea.Models";
}

}  // namespace Detail

template <class T>
const RecordSchema& SchemaOf() {
    // Built on first use, once even with several threads, and kept until the program ends, so
    // pointers to it stay valid. FieldsOf and ReadNew are handed over as functions and not run
    // here, which lets a record refer to its own type.
    static const RecordSchema schema{Detail::NamespaceOf<T>(), TypeName<T>(), Detail::FieldsOf<T>, Detail::ReadNew<T>};
    return schema;
}

// The result points to the static schemas, so it need not outlive or own anything.
template <Record... Records>
KnownRecords KnownRecordsOf() {
    return {&SchemaOf<Records>()...};
}

/// What reading a `T` gives: a shared instance of a record, and any other value itself.
template <class T>
using ReadResult = std::conditional_t<Record<T> && !IsPlainValue<T>, Shared<T>, T>;

template <class T>
std::string ToJson(const T& value, const JsonSettings& settings = JsonSettings::Service) {
    // The outermost value uses the same kind of codec as a member does.
    return JsonWriter::TextOf(CodecOf<T>, &value, settings);
}

/// Throws a `FormatError` that says where the text is wrong.
template <class T>
ReadResult<T> FromJson(std::string_view text, const JsonSettings& settings = JsonSettings::Service,
                       const KnownRecords& known = {}) {
    // For a record this starts as a null Shared, and reading null leaves it so.
    ReadResult<T> value{};
    JsonReader::ReadDocument(text, CodecOf<ReadResult<T>>, &value, settings, known);
    return value;
}

/// Reads a part of a document that is parsed already.
template <class T>
ReadResult<T> FromParsedJson(const Json& json, const JsonSettings& settings = JsonSettings::Service) {
    // Goes straight to the form, as there is no text left to parse.
    return JsonForm<ReadResult<T>>::Read(JsonReader{json, settings, {}});
}

}  // namespace Base
