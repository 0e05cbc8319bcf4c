#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/OrderedMap.h"
#include "base/RecordJson.h"

namespace Base {

/// A value whose type is known only at run time, such as an entry of the saved blob: nothing, a boolean, a number, a
/// text, a record, or a list or dictionary of such values. A record stays the instance it was.
class AnyValue {
public:
    using Array = std::vector<AnyValue>;
    using Dictionary = OrderedMap<std::string, AnyValue>;

    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(std::same_as<bool> auto value) : _value(value) {}
    AnyValue(std::signed_integral auto value) : _value(std::int64_t{value}) {}
    AnyValue(std::floating_point auto value) : _value(double{value}) {}
    AnyValue(std::string text) : _value(std::move(text)) {}
    AnyValue(const char* text) : _value(std::string(text)) {}
    AnyValue(Array items) : _value(std::make_shared<const Array>(std::move(items))) {}
    AnyValue(Dictionary entries) : _value(std::make_shared<const Dictionary>(std::move(entries))) {}

    template <Record T>
    AnyValue(const Shared<T>& record) {
        if (record) _value = AnyRecord{&SchemaOf<T>(), record.Pointer()};
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// The value as `bool`, a number type, `std::string`, `Array`, `Dictionary` or a record, which comes shared.
    /// Nothing gives an absent record or an empty text; a value of another type throws `InvalidCastError`.
    template <class T>
    ReadResult<T> As() const {
        if constexpr (Record<T>) {
            return Shared<T>(RecordOf(SchemaOf<T>()));
        } else if constexpr (std::same_as<T, std::string>) {
            return IsNull() ? std::string() : Held<T, T>();
        } else if constexpr (std::signed_integral<T>) {
            if (!std::in_range<T>(Held<std::int64_t, T>())) FailCast(TypeName<T>());
            return static_cast<T>(Held<std::int64_t, T>());
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(Held<double, T>());
        } else if constexpr (std::same_as<T, bool>) {
            return Held<bool, T>();
        } else {
            return *Held<std::shared_ptr<const T>, T>();
        }
    }

private:
    friend struct JsonForm<AnyValue>;

    struct AnyRecord {
        const RecordSchema* Schema;
        AnyShared Instance;
    };

    template <class Stored, class Wanted>
    const Stored& Held() const {
        const Stored* held = std::get_if<Stored>(&_value);
        if (!held) FailCast(TypeName<Wanted>());
        return *held;
    }

    AnyShared RecordOf(const RecordSchema& schema) const;
    [[noreturn]] void FailCast(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, AnyRecord, std::shared_ptr<const Array>,
                 std::shared_ptr<const Dictionary>>
        _value;
};

/// An object is read as the known record that its tag names, or else as a dictionary.
template <>
struct JsonForm<AnyValue> {
    static bool IsAbsent(const AnyValue& value) { return value.IsNull(); }
    static void Write(JsonWriter& writer, const AnyValue& value);
    static AnyValue Read(const JsonReader& reader);
};

}  // namespace Base
