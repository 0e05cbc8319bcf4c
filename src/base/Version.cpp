/*
 * Parses, orders and prints semantic versions, and tests them against ranges. Both parsers go
 * through TryParsePartial, which fills missing numbers with zeros and notes wildcards: Version
 * refuses wildcards, while a range widens them into limits. VersionRange turns its text into
 * alternatives, each a list of bounds, and a version belongs if it meets every bound of at least
 * one alternative. The ordering relies on TryParsePartial having stripped leading zeros from
 * pre-release numbers, because CompareIdentifiers compares their lengths.
 */
#include "base/Version.h"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

bool IsNumeric(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsAsciiDigit);
}

bool IsIdentifier(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return IsAsciiDigit(c) || IsAsciiLower(c) || IsAsciiUpper(c) || c == '-';
    });
}

std::string WithoutLeadingZeros(const std::string& identifier) {
    if (!IsNumeric(identifier)) {
        return identifier;
    }
    // Stops at the last character, so that "000" becomes "0" and not an empty identifier.
    return identifier.substr(std::min(identifier.find_first_not_of('0'), identifier.size() - 1));
}

/// Cuts what follows the first `mark` off the text: dotted identifiers, or nothing when they are malformed.
std::optional<std::vector<std::string>> CutIdentifiers(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) {
        return std::vector<std::string>{};
    }
    const std::vector<std::string> identifiers = Split(text.substr(at + 1), '.');
    text = text.substr(0, at);
    return std::ranges::all_of(identifiers, IsIdentifier) ? std::optional{identifiers} : std::nullopt;
}

/// A version whose last numbers may be missing or wildcards.
struct PartialVersion {
    Version Lowest;
    std::size_t GivenNumbers = 0;
    bool HasWildcard = false;

    /// The last version that starts with the same `count` numbers.
    Version Highest(std::size_t count) const {
        // INT_MAX leaves a place without an upper limit: for 1.2.3, a count of 1 gives
        // 1.INT_MAX.INT_MAX. Pre-release and build stay empty.
        return {count > 0 ? Lowest.Major : INT_MAX, count > 1 ? Lowest.Minor : INT_MAX,
                count > 2 ? Lowest.Patch : INT_MAX};
    }

    // A complete version is its own upper end, pre-release included, which Highest(3) would drop.
    Version Highest() const { return GivenNumbers == 3 ? Lowest : Highest(GivenNumbers); }
};

std::optional<PartialVersion> TryParsePartial(std::string_view text) {
    if (text.starts_with('v') || text.starts_with('V')) {
        text.remove_prefix(1);
    }
    // The build must be cut off first, since it may contain hyphens: in "1.0.0+a-b" the "-" does
    // not start a pre-release.
    const auto build = CutIdentifiers(text, '+');
    const auto prerelease = CutIdentifiers(text, '-');
    const std::vector<std::string> pieces = Split(text, '.');
    std::array<int, 3> numbers{};
    if (!build || !prerelease || pieces.size() > numbers.size()) {
        return std::nullopt;
    }
    PartialVersion partial;
    for (const std::string& piece : pieces) {
        // After a wildcard only wildcards may follow: "1.x.x" passes and "1.x.3" fails. So
        // GivenNumbers counts the numbers that lead the text.
        if (piece == "x" || piece == "X" || piece == "*") {
            partial.HasWildcard = true;
        } else if (const auto number = TryParseInt(piece); number && IsNumeric(piece) && !partial.HasWildcard) {
            numbers[partial.GivenNumbers++] = *number;
        } else {
            return std::nullopt;
        }
    }
    // Dropping the zeros makes "rc.01" equal to "rc.1"; the build keeps its own, as it is not
    // compared.
    partial.Lowest = {numbers[0], numbers[1], numbers[2], Join(*prerelease, ".", WithoutLeadingZeros),
                      Join(*build, ".")};
    return partial;
}

/// Numbers come before words, and a longer number is a larger one.
std::strong_ordering CompareIdentifiers(const std::string& a, const std::string& b) {
    // A word gets the highest rank, so it follows the numbers. The length puts 9 before 10, and
    // numbers of equal length sort correctly as text.
    const auto rank = [](const std::string& identifier) {
        return IsNumeric(identifier) ? identifier.size() : std::string::npos;
    };
    return rank(a) != rank(b) ? rank(a) <=> rank(b) : a <=> b;
}

/// Takes the text before `end`, and drops the blanks after it.
std::string_view TakeUntil(std::string_view& text, std::size_t end) {
    const std::string_view taken = text.substr(0, end);
    text = Trim(text.substr(taken.size()));
    return taken;
}

}  // namespace

std::optional<Version> Version::TryParse(std::string_view text) {
    const auto partial = text.size() <= MaxLength ? TryParsePartial(Trim(text)) : std::nullopt;
    return partial && !partial->HasWildcard ? std::optional{partial->Lowest} : std::nullopt;
}

Version Version::Parse(std::string_view text) {
    if (const std::optional<Version> version = TryParse(text)) {
        return *version;
    }
    throw FormatError(Quoted(text) + " is not a semantic version");
}

std::string Version::ToString() const {
    return Format("{0}.{1}.{2}", Major, Minor, Patch) + (Prerelease.empty() ? "" : "-" + Prerelease) +
           (Build.empty() ? "" : "+" + Build);
}

std::weak_ordering Version::operator<=>(const Version& other) const {
    const auto release = [](const Version& version) {
        // False sorts before true, so a pre-release comes before its release: 1.0.0-rc is less
        // than 1.0.0.
        return std::tuple{version.Major, version.Minor, version.Patch, version.Prerelease.empty()};
    };
    if (release(*this) != release(other)) {
        return release(*this) <=> release(other);
    }
    // Here either both versions have a pre-release or neither has. When one list is the beginning
    // of the other, the shorter is less, so the order is rc, rc.1, rc.2, rc.10.
    const std::vector<std::string> mine = Split(Prerelease, '.');
    const std::vector<std::string> theirs = Split(other.Prerelease, '.');
    return std::lexicographical_compare_three_way(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                                                  CompareIdentifiers);
}

VersionRange VersionRange::Parse(std::string_view text) {
    if (text.size() > MaxLength) {
        throw FormatError(Quoted(text) + " is too long for a version range");
    }
    VersionRange range;
    range._text = text;
    for (auto end = text.find("||"); end != std::string_view::npos; end = text.find("||")) {
        range._alternatives.push_back(ParseAlternative(text.substr(0, end)));
        text.remove_prefix(end + 2);
    }
    // Handles the text after the last "||", or all of it. Blank text yields no bounds and so
    // admits every version.
    range._alternatives.push_back(ParseAlternative(text));
    return range;
}

bool VersionRange::Contains(const Version& version) const {
    return std::ranges::any_of(_alternatives, [&](const std::vector<Bound>& bounds) {
        return std::ranges::all_of(bounds, [&](const Bound& bound) { return bound.Admits(version); });
    });
}

bool VersionRange::Bound::Admits(Version version) const {
    if (Limit.Prerelease.empty()) {
        // Changes the copy, not the caller's version: against a limit of 0.16.0, 0.16.0-rc.1 is
        // compared as 0.16.0.
        version.Prerelease.clear();
    }
    return version < Limit ? AdmitsBelow : version > Limit ? AdmitsAbove : AdmitsLimit;
}

std::vector<VersionRange::Bound> VersionRange::ParseAlternative(std::string_view text) {
    constexpr std::string_view Hyphen = " - ";
    std::vector<Bound> bounds;
    // The blanks are part of the mark, so the hyphen in "1.0.0-rc" starts no range.
    if (const std::size_t at = text.find(Hyphen); at != std::string_view::npos) {
        AddBounds(bounds, ">=", Trim(text.substr(0, at)));
        AddBounds(bounds, "<=", Trim(text.substr(at + Hyphen.size())));
        return bounds;
    }
    for (text = Trim(text); !text.empty();) {
        // The comparison may be empty, and blanks may follow it: ">= 1.2 <3" gives ">=" with
        // "1.2", then "<" with "3".
        const std::string_view comparison = TakeUntil(text, text.find_first_not_of("<>=~^"));
        AddBounds(bounds, comparison, TakeUntil(text, text.find(' ')));
    }
    return bounds;
}

void VersionRange::AddBounds(std::vector<Bound>& bounds, std::string_view comparison, std::string_view operand) {
    const std::optional<PartialVersion> partial = TryParsePartial(operand);
    if (!partial) {
        throw FormatError(Quoted(operand) + " is not a version in a range");
    }
    const Version& lowest = partial->Lowest;
    const auto addBetween = [&](const Version& highest) {
        bounds.push_back({.Limit = lowest, .AdmitsLimit = true, .AdmitsAbove = true});
        bounds.push_back({.Limit = highest, .AdmitsBelow = true, .AdmitsLimit = true});
    };
    if (comparison.empty() || comparison == "=") {
        // "1.2" runs from 1.2.0 to 1.2.INT_MAX, while "1.2.3" has both limits at 1.2.3.
        addBetween(partial->Highest());
    } else if (comparison == "~") {
        // "~1.2.3" ends at 1.2.INT_MAX and "~1" at 1.INT_MAX.INT_MAX.
        addBetween(partial->Highest(std::min<std::size_t>(partial->GivenNumbers, 2)));
    } else if (comparison == "^") {
        // The first number that is not zero is the last one held fixed: "^1.2" ends at
        // 1.INT_MAX.INT_MAX, "^0.2.3" at 0.2.INT_MAX and "^0.0.3" at 0.0.3. The min below leaves
        // missing numbers open, so "^0.0" ends at 0.0.INT_MAX.
        const std::size_t throughFirstNonZero = lowest.Major != 0 ? 1 : lowest.Minor != 0 ? 2 : 3;
        addBetween(partial->Highest(std::min(partial->GivenNumbers, throughFirstNonZero)));
    } else if (comparison == ">=") {
        bounds.push_back({.Limit = lowest, .AdmitsLimit = true, .AdmitsAbove = true});
    } else if (comparison == ">") {
        // Starts after everything the operand covers: ">1.2" refuses 1.2.9 and first admits 1.3.0.
        bounds.push_back({.Limit = partial->Highest(), .AdmitsAbove = true});
    } else if (comparison == "<=") {
        bounds.push_back({.Limit = partial->Highest(), .AdmitsBelow = true, .AdmitsLimit = true});
    } else if (comparison == "<") {
        bounds.push_back({.Limit = lowest, .AdmitsBelow = true});
    } else {
        throw FormatError(Quoted(comparison) + " is not a comparison of versions");
    }
}

}  // namespace Base
