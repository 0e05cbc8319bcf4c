#pragma once

#include <string>

#include "base/AnyValue.h"
#include "model/analytics/IAnalyticsService.h"

namespace Tarnis {

/// A user property that is just its key and value.
class NamedAnalyticsProperty : public IAnalyticsProperty {
public:
    NamedAnalyticsProperty(std::string name, AnyValue value) : _key(std::move(name)), _value(std::move(value)) {}

    const std::string& Key() const override { return _key; }
    const AnyValue& Value() const override { return _value; }

private:
    std::string _key;
    AnyValue _value;
};

}  // namespace Tarnis
