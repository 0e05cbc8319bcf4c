#pragma once

#include <string>
#include <vector>

#include "model/params/ParamsWrapper.h"

namespace Borea {

/// What a configuration must keep to be played with, beyond reading whole.
struct ParamsLimits {
    /// Where the configuration holds a number below zero, as "store.default[3].contents[0].value"; empty when it holds
    /// none. Each of its numbers is an amount, a count, a duration, a rate or an index, none of which can be negative,
    /// so such a configuration is refused as one with a value of the wrong kind is.
    static std::vector<std::string> NegativeAmounts(const ParamsWrapper& params);

    /// The configuration with its delays and cadences of adverts and offers held to what a player can live with, and
    /// in `notes` a line for each value that was changed; the same instance when none was.
    static Shared<ParamsWrapper> WithLivableDelays(const Shared<ParamsWrapper>& params,
                                                   std::vector<std::string>& notes);
};

}  // namespace Borea
