/*
 * Draws an amount for a kind, and converts the range to and from its compact text. `Read` splits
 * the text at its colons and looks for the first part that ends in letters and is followed by one
 * that starts with digits.
 */
#include "model/collectables/RangeCollectable.h"

#include "model/common/Range.h"

namespace Borea {
namespace {

// Walks back from the end, and `base()` turns the stop into the start of the suffix: "2wood" gives
// "wood", "wood2" gives nothing.
std::string_view TrailingLetters(std::string_view text) {
    const auto isLetter = [](char c) { return IsAsciiLower(c) || IsAsciiUpper(c); };
    return {std::find_if_not(text.rbegin(), text.rend(), isLetter).base(), text.end()};
}

std::string_view LeadingDigits(std::string_view text) {
    return {text.begin(), std::ranges::find_if_not(text, IsAsciiDigit)};
}

}  // namespace

Shared<Collectable> RangeCollectable::GenerateRandomCollectable() const {
    return Collectable::Of(CollectableType, Range{Min, Max}.Random());
}

std::string CollectableRangeConverter::Write(const Shared<RangeCollectable>& range) {
    return Format("{0}:{1}:{2}", NameOf(range->CollectableType, Spelling::Lower), range->Min, range->Max);
}

Shared<RangeCollectable> CollectableRangeConverter::Read(std::string_view text) {
    const CompactItem item{text};
    for (std::size_t at = 1; at < item.Count(); ++at) {
        const auto kind = TrailingLetters(item[at - 1]);
        const auto min = LeadingDigits(item[at]);
        if (kind.empty() || min.empty()) continue;
        // A maximum counts only when the minimum fills its whole part: "coal:2x:5" reads as 2 to
        // 2, "coal:2:5" as 2 to 5.
        const auto max = min == item[at] && at + 1 < item.Count() ? LeadingDigits(item[at + 1]) : "";
        return Share(
            RangeCollectable{ParseEnum<CollectableType>(kind), ParseInt(min), ParseInt(max.empty() ? min : max)});
    }
    throw FormatError(Quoted(text) + " is not a kind with a range of amounts");
}

}  // namespace Borea
