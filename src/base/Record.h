#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

#include "base/Enum.h"
#include "base/List.h"
#include "base/Shared.h"

// What a record's header needs. Reading and writing are in base/RecordJson.h; docs/records.md tells the whole.
namespace Base {

namespace Detail {
struct IgnoreField {
    void operator()(const auto&...) const {}
};
}  // namespace Detail

/// A struct that lists its members in `static void Fields(auto&& field)`.
template <class T>
concept Record = requires { T::Fields(Detail::IgnoreField{}); };

/// Options of a field that change its part in `FieldsEqual`.
namespace Compare {

/// The field takes no part.
struct Never {};

/// The list is compared item by item instead of by instance. An absent list equals only an absent one.
struct ByItems {};

}  // namespace Compare

/// Value equality over a record's field list: `Equals` of each field, so lists compare by instance.
template <class T>
bool FieldsEqual(const T& a, const std::type_identity_t<T>& b) {
    bool equal = true;
    T::Fields([&]<class... Options>(const char*, auto member, Options...) {
        if constexpr ((std::is_same_v<Options, Compare::ByItems> || ...)) {
            const auto same = [](const auto& left, const auto& right) { return Base::Equals(left, right); };
            equal = equal && (a.*member).IsPresent() == (b.*member).IsPresent() &&
                    std::equal((a.*member).begin(), (a.*member).end(), (b.*member).begin(), (b.*member).end(), same);
        } else if constexpr (!(std::is_same_v<Options, Compare::Never> || ...)) {
            equal = equal && Base::Equals(a.*member, b.*member);
        }
    });
    return equal;
}

/// A mutable copy of a record. What is not assigned stays shared with the original.
template <class T>
class RecordBuilder : public T {
public:
    /// Starts from `T::Blank()` where the record has one, else from its member initialisers.
    RecordBuilder() : T(Empty()) {}
    explicit RecordBuilder(const T& record) : T(record) {}

    /// Makes a new instance, letting the record finish it in `OnBuilt()` where it has one.
    Shared<T> Build() const {
        T record = *this;
        if constexpr (requires { record.OnBuilt(); }) record.OnBuilt();
        return Share(std::move(record));
    }

private:
    static T Empty() {
        if constexpr (requires { T::Blank(); }) {
            return T::Blank();
        } else {
            return T{};
        }
    }
};

struct RecordSchema;

/// A record's reader and writer, defined in base/RecordJson.h. The header of a large record declares its instance
/// `extern`, so that only its own source file compiles it.
template <class T>
const RecordSchema& SchemaOf();

}  // namespace Base
