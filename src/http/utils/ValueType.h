#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/RecordJson.h"
#include "http/utils/ByteArray.h"

namespace Pluvo {

/// Describes the type of a request's body or result to the awaiters and mappers, which see values only as
/// `std::any`. An empty `std::any` stands for none.
class ValueType {
public:
    template <class T>
    static const ValueType& Of() {
        static constexpr ValueType type{std::type_identity<T>()};
        return type;
    }

    template <class T>
    bool Is() const {
        return *_type == typeid(T);
    }

    std::string_view Name() const { return _name; }

    /// Whether the type is a record, shared or not.
    bool IsRecord() const { return _isRecord; }

    /// These throw an `InvalidCastError` for a type that has no JSON form. Reading gives none for "null".
    std::string ToJson(const std::any& value, const Base::JsonSettings& settings) const;
    std::any FromJson(std::string_view text, const Base::JsonSettings& settings) const;

private:
    template <class T>
    static constexpr bool HoldsRecord = Base::Record<T>;
    template <class T>
    static constexpr bool HoldsRecord<Base::Shared<T>> = true;

    template <class T>
    constexpr explicit ValueType(std::type_identity<T>)
        : _type(&typeid(T)), _name(Base::TypeName<T>()), _isRecord(HoldsRecord<T>) {
        if constexpr (!std::is_same_v<T, ByteArray> && requires { sizeof(Base::JsonForm<T>); }) {
            _write = [](const std::any& value, const Base::JsonSettings& settings) {
                return Base::ToJson(std::any_cast<const T&>(value), settings);
            };
            _read = [](std::string_view text, const Base::JsonSettings& settings) {
                auto value = Base::FromJson<std::optional<T>>(text, settings);
                return value ? std::any(std::move(*value)) : std::any();
            };
        }
    }

    [[noreturn]] void ThrowNoJsonForm() const;

    const std::type_info* _type;
    std::string_view _name;
    bool _isRecord;
    std::string (*_write)(const std::any&, const Base::JsonSettings&) = nullptr;
    std::any (*_read)(std::string_view, const Base::JsonSettings&) = nullptr;
};

}  // namespace Pluvo
