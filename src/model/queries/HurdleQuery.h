#pragma once

#include <string>

#include "model/objects/Hurdle.h"
#include "model/objects/HurdleValue.h"

namespace Borea {

struct ParamsWrapper;

/// A hurdle together with the configuration of its kind.
class HurdleQuery {
public:
    /// Takes the first value of the hurdle's type. Throws `InvalidOperationError` when there is none.
    HurdleQuery(Shared<Borea::Hurdle> hurdle, const ParamsWrapper& params);

    const Shared<Borea::Hurdle>& Hurdle() const { return _hurdle; }
    const Shared<HurdleValue>& Value() const { return _value; }

    /// The health left, at most the kind's full health.
    int LatestHealthSafe() const;
    /// The health that this hurdle started with.
    int BaseHealth() const;
    /// The health left as a fraction of the kind's full health.
    float AbsoluteHealth() const;
    /// The health left as a fraction of `BaseHealth()`.
    float RelativeHealth() const;

    int DisplayLevel() const;
    /// The emissions that are due and not yet given.
    List<HurdleEmit> Emits() const;

    std::string ToString() const;

private:
    float FractionOf(int fullHealth) const;

    Shared<Borea::Hurdle> _hurdle;
    Shared<HurdleValue> _value;
};

}  // namespace Borea
