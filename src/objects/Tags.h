#pragma once

#include <string_view>

/// The scene tags by which world objects tell colliders apart.
namespace Borea::ObjectTags {

inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Pick = "Pick";
inline constexpr std::string_view Shovel = "Shovel";
inline constexpr std::string_view Boat = "Boat";
/// A full hurdle that stands in a scene without a placeholder.
inline constexpr std::string_view Hurdle = "Hurdle";

}  // namespace Borea::ObjectTags
