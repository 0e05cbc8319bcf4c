#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// A semantic version. Versions compare by precedence, in which the build part does not count.
struct Version {
    static constexpr std::size_t MaxLength = 1024;

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    std::string Prerelease{};
    std::string Build{};

    /// Accepts a leading "v", leading zeros, white space around the text and a missing minor or patch number.
    static std::optional<Version> TryParse(std::string_view text);

    /// As TryParse, but throws FormatError.
    static Version Parse(std::string_view text);

    /// "major.minor.patch[-prerelease][+build]".
    std::string ToString() const;

    std::weak_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const { return std::is_eq(*this <=> other); }
};

/// A set of versions in npm syntax: ">= 0.11.x", "^1.2", "~1.2.3", "1.0 - 2.0", ">1 <3 || 5.x".
class VersionRange {
public:
    static constexpr std::size_t MaxLength = 2048;

    /// Throws FormatError.
    static VersionRange Parse(std::string_view text);

    /// A pre-release counts as the release it leads to, unless the bound it is compared with is one too; so
    /// 0.16.0-rc.1 is within ">= 0.16.x".
    bool Contains(const Version& version) const;

    /// The text the range was read from.
    const std::string& ToString() const { return _text; }

private:
    /// The versions on some sides of a limit.
    struct Bound {
        Version Limit;
        bool AdmitsBelow = false;
        bool AdmitsLimit = false;
        bool AdmitsAbove = false;

        bool Admits(Version version) const;
    };

    static std::vector<Bound> ParseAlternative(std::string_view text);
    static void AddBounds(std::vector<Bound>& bounds, std::string_view comparison, std::string_view operand);

    std::string _text;
    std::vector<std::vector<Bound>> _alternatives;
};

}  // namespace Base
