/*
 * Holds one number for an id and passes reports on to its subscribers.
 */
#pragma once

#include <utility>

#include "base/Subject.h"
#include "presentation/render/IProgressObject.h"

namespace Borea {

/// A progress that keeps what is reported to it.
class DefaultProgressObject final : public IProgressObject {
public:
    DefaultProgressObject(std::string id, float value) : _id(std::move(id)), _value(value) {}

    const std::string& Id() const override { return _id; }
    float Value() const override { return _value; }
    Base::Observable<float> ValueChanged() const override { return _valueChanged; }

    void Report(float value) {
        // Stored before the notification, so a subscriber that reads Value sees the new number. A
        // repeated equal value is sent too.
        _value = value;
        _valueChanged.OnNext(value);
    }

private:
    std::string _id;
    float _value;
    Base::Subject<float> _valueChanged;
};

}  // namespace Borea
