/*
 * Decides which off-screen targets get a pointer at the screen edge, and where and at what angle
 * it sits. Targets are grouped by nearness and icon, and a limited number of groups per icon is
 * then chosen by distance. Groups and results hold indices into the member list, so both steps
 * need the same list in the same order.
 */
#include "expeditions/indicators/IndicatorRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/Sequences.h"

namespace Borea::IndicatorRules {

// Nearness to any one member is enough, so groups can form chains: with radius 5, like icons at 0,
// 4 and 8 share a group although the ends are 8 apart.
Groups GroupByRadius(const std::vector<Member>& members, float radius) {
    Groups groups;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const Member& member = members[i];
        if (member.Destroyed) continue;
        const auto joins = [&](const std::vector<int>& group) {
            return std::ranges::any_of(group, [&](int other) {
                return Distance(members[other].Position, member.Position) <= radius &&
                       members[other].Icon == member.Icon;
            });
        };
        // The first group that fits takes the member; existing groups are not merged.
        const auto found = std::ranges::find_if(groups, joins);
        if (found == groups.end()) {
            groups.push_back({i});
        } else {
            found->push_back(i);
        }
    }
    return groups;
}

bool IsShowable(Base::Vector3 viewport, float distanceToCharacter, float minShowDistance) {
    // A point at or behind the camera plane counts as off screen whatever its X and Y.
    const bool offScreen = viewport.X < 0 || viewport.X > 1 || viewport.Y < 0 || viewport.Y > 1 || viewport.Z <= 0;
    return offScreen && distanceToCharacter <= minShowDistance;
}

std::vector<int> ChooseShown(const std::vector<Member>& members, const Groups& groups, Base::Vector3 character,
                             int similarTypesShowCount) {
    const auto distanceOf = [&](const std::vector<int>& group) {
        const auto available = std::ranges::find_if(group, [&](int i) { return members[i].Available; });
        // A group with no available member sorts behind the others.
        return available == group.end() ? std::numeric_limits<float>::max()
                                        : Distance(character, members[*available].Position);
    };
    const Groups ordered = OrderBy(groups, distanceOf);

    std::vector<std::string> icons;
    for (const auto& group : groups) {
        const auto withIcon = std::ranges::find_if(group, [&](int i) { return !members[i].Icon.empty(); });
        if (withIcon == group.end()) continue;
        if (std::ranges::find(icons, members[*withIcon].Icon) == icons.end()) icons.push_back(members[*withIcon].Icon);
    }

    std::vector<int> shown;
    for (const std::string& icon : icons) {
        int chosen = 0;
        for (const auto& group : ordered) {
            if (chosen >= similarTypesShowCount) break;
            const bool hasIcon = std::ranges::any_of(group, [&](int i) { return members[i].Icon == icon; });
            // One remaining member that is not showable, such as one in view, rules out the whole
            // group.
            const bool allOff =
                std::ranges::all_of(group, [&](int i) { return members[i].Destroyed || members[i].Showable; });
            if (!hasIcon || !allOff) continue;
            // Counted before a member is looked for, so a group with none to show still uses up a
            // place.
            ++chosen;
            const auto first =
                std::ranges::find_if(group, [&](int i) { return members[i].Available && members[i].Showable; });
            if (first != group.end()) shown.push_back(*first);
        }
    }
    return shown;
}

Base::Vector2 Place(Base::Vector3 screenPoint, const Base::Rect& area, Base::Vector2 margin) {
    Base::Vector2 point{screenPoint.X, screenPoint.Y};
    // Coordinates behind the camera are negated: (300, 200) becomes (-300, -200), which clamps to
    // the lower left of an area starting at 0.
    if (screenPoint.Z < 0) point = {-point.X, -point.Y};
    const auto clamp = [](float value, float low, float high) {
        // Margins wider than the area cross the bounds, which std::clamp does not allow, so the
        // middle is taken.
        return low > high ? (low + high) / 2 : std::clamp(value, low, high);
    };
    return {clamp(point.X, area.X + margin.X, area.X + area.Width - margin.X),
            clamp(point.Y, area.Y + margin.Y, area.Y + area.Height - margin.Y)};
}

std::optional<Base::Rect> Intersect(const Base::Rect& first, const Base::Rect& second) {
    const float left = std::max(first.X, second.X);
    const float bottom = std::max(first.Y, second.Y);
    const float right = std::min(first.X + first.Width, second.X + second.Width);
    const float top = std::min(first.Y + first.Height, second.Y + second.Height);
    // Rectangles that merely touch have no overlap.
    if (right <= left || top <= bottom) return std::nullopt;
    return Base::Rect::Between({left, bottom}, {right, top});
}

float ArrowAngle(Base::Vector3 target, Base::Vector3 character) {
    const Base::Vector3 d = target - character;
    // A target toward +Z gives 180 degrees, +X gives 90 and -Z gives 0.
    return 180.f - std::atan2(d.X, d.Z) * 180.f / std::numbers::pi_v<float>;
}

}  // namespace Borea::IndicatorRules
