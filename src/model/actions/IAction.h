#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace Borea {

/// A struct that says what happened, with the `Type` under which its reducer is registered.
template <class T>
concept ActionRecord = std::same_as<decltype(T::Type), const std::string_view>;

/// Any action record. It converts from each of them, so `Dispatch(SinkUpdated{sink})` needs nothing more.
class IAction {
public:
    template <ActionRecord T>
    IAction(T action) : _type(T::Type), _recordType(TypeIdOf<T>()), _record(std::make_shared<T>(std::move(action))) {}

    std::string_view Type() const { return _type; }

    /// The record, or null when it is another.
    template <ActionRecord T>
    const T* TryAs() const {
        return _recordType == TypeIdOf<T>() ? static_cast<const T*>(_record.get()) : nullptr;
    }

    template <ActionRecord T>
    const T& As() const {
        if (const T* record = TryAs<T>()) return *record;
        throw InvalidCastError("can't cast the action " + std::string(_type) + " to " + std::string(T::Type));
    }

private:
    std::string_view _type;
    TypeId _recordType;
    std::shared_ptr<const void> _record;
};

}  // namespace Borea
