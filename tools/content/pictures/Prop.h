#pragma once

#include "drawing/Brush.h"

#include <memory>
#include <string>
#include <string_view>

namespace pelmora::sample
{

/// One kind of thing that may appear somewhere.
struct Role
{
    std::string glyph;
    /// Its longer side in pixels when it stands at the front.
    double size = 0;
    bool comesInColours = false;
    bool keepsCompany = false;
};

using Cast = std::vector<Role>;

/// Reads a list such as "🐄140 🐑100+ 🌷60*+": each emoji with its size, `*` when it may have any colour,
/// and `+` when it likes to stand with others of its kind.
Cast ParseCast(std::string_view list);

enum class Pose
{
    Standing,
    Flying,
    Swimming,
};

/// A thing placed in a picture.
struct Prop
{
    Role role;
    /// The others that would be at home on this spot.
    std::shared_ptr<const Cast> peers;
    Pose pose = Pose::Standing;
    /// The middle of its lower edge.
    Point foot;
    double size = 0;
    double tilt = 0;
    double hueShift = 0;
    bool mirrored = false;

    Area Body() const;
    /// The body with room for its tilt, shadow and ripples.
    Area Reach() const;
    void Paint(Brush& brush) const;
};

} // namespace pelmora::sample
