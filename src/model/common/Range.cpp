/*
 * Draws from a range, lists its numbers and converts it to and from text.
 */
#include "model/common/Range.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"

namespace Borea {

int Range::Random() const {
    // The integer draw leaves out its upper bound, so 2 to 5 asks for 2 to 6. Adding 1.0 keeps the
    // sum from overflowing at the largest int.
    return SharedRandom::Range(Min, TruncateToInt(Max + 1.0));
}

float Range::RandomFloat() const {
    return SharedRandom::Range(static_cast<float>(Min), static_cast<float>(Max));
}

std::set<int> Range::AsHashSet() const {
    std::set<int> values;
    // An int counter could never pass the largest int. A `Min` above `Max` gives an empty set.
    for (std::int64_t value = Min; value <= Max; ++value) values.insert(static_cast<int>(value));
    return values;
}

std::string RangeConverter::Write(const Shared<Range>& range) {
    return Format(range->Single() ? "{0}" : "{0}-{1}", range->Min, range->Max);
}

Shared<Range> RangeConverter::Read(std::string_view text) {
    const std::vector<std::string> bounds = Split(text, '-');
    const auto min = TryParseInt(bounds[0]);
    const auto max = bounds.size() > 1 ? TryParseInt(bounds[1]) : std::nullopt;
    // An unreadable maximum falls back to the minimum: "2-x" reads as 2 to 2.
    return Share(min && max ? Range{*min, *max} : Range{min.value_or(0)});
}

}  // namespace Borea
