/*
 * Snaps a radius to a fixed list of sizes and picks a text key from a zone's position, without any
 * state.
 */
#include "play/markers/ZoneExtentions.h"

#include "play/level/Zone.h"

#include <algorithm>

namespace pelmora
{

float ZoneExtentions::CorrectRadius(float radius)
{
    // The search needs `CircleSizes` in ascending order: 0.7 gives 0.75, and 2 runs past the end
    // and gives 1.75.
    const auto fitting = std::ranges::lower_bound(CircleSizes, radius);
    return fitting != CircleSizes.end() ? *fitting : CircleSizes.back();
}

std::string ZoneExtentions::ToNotificationKey(const Zone& zone)
{
    constexpr float CenterReach = 2;
    const auto [x, y] = zone.LocalPosition();
    // The sides are tested before top and bottom, so a zone at (-3, 5) counts as left.
    if (x < -CenterReach)
        return "local_hint_left";
    if (x > CenterReach)
        return "local_hint_right";
    if (y > CenterReach)
        return "local_hint_center_top";
    return y < -CenterReach ? "local_hint_center_bottom" : "local_hint_center";
}

} // namespace pelmora
