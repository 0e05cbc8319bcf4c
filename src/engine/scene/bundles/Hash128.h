#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Identifies one version of a bundle: a hash of its content or a plain number. All zero stands for none.
struct Hash128 {
    std::array<std::uint32_t, 4> Words{};

    static constexpr Hash128 FromVersion(std::uint32_t version) { return {{0, 0, 0, version}}; }
    static Hash128 Compute(std::string_view bytes);
    static std::optional<Hash128> TryParse(std::string_view text);

    bool IsValid() const { return *this != Hash128(); }
    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;

    auto operator<=>(const Hash128&) const = default;
};

}  // namespace Engine
