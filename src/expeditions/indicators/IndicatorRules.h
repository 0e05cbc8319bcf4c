#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"

// How the edge pointers to the targets of an expedition's objectives are grouped, chosen and placed, without a scene.
namespace Borea::IndicatorRules {

/// One target with a pointer, as it is this frame.
struct Member {
    Base::Vector3 Position;
    /// The sprite's name; empty for a pointer without one.
    std::string Icon;
    /// Its object is gone.
    bool Destroyed = false;
    /// It still counts for its objective.
    bool Available = false;
    /// It is off screen and near enough.
    bool Showable = false;
};

using Groups = std::vector<std::vector<int>>;

/// Members that show one icon within `radius` of a member of a group join that group; the destroyed are left out.
Groups GroupByRadius(const std::vector<Member>& members, float radius);

/// A target is showable when it is off screen or behind the camera, and within the distance of the character.
bool IsShowable(Base::Vector3 viewport, float distanceToCharacter, float minShowDistance);

/// The members whose pointers show: for each icon, the first available and showable member of each of the nearest
/// `similarTypesShowCount` groups of which none is on screen.
std::vector<int> ChooseShown(const std::vector<Member>& members, const Groups& groups, Base::Vector3 character,
                             int similarTypesShowCount);

/// Where a pointer goes on the screen: the target's screen point, mirrored when behind the camera, kept within the
/// area less the margin.
Base::Vector2 Place(Base::Vector3 screenPoint, const Base::Rect& area, Base::Vector2 margin);

/// The area for pointers: the safe area cut by the reserved rectangle, or the safe area when they do not meet.
std::optional<Base::Rect> Intersect(const Base::Rect& first, const Base::Rect& second);

/// Degrees about the screen's z axis that turn the arrow to the target's bearing on the ground.
float ArrowAngle(Base::Vector3 target, Base::Vector3 character);

}  // namespace Borea::IndicatorRules
