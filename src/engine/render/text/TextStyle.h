#pragma once

#include "engine/core/Geometry.h"

namespace pelmora
{

enum class FontWeight
{
    Medium,
    SemiBold,
    Bold,
    ExtraBold
};

struct TextStyle
{
    /// In the node's units.
    float size = 44;
    FontWeight weight = FontWeight::Medium;
    /// Where the text stands in the node, as an `Anchor`.
    Vec2 align{0.5f, 0.5f};
    bool wrap = false;
    /// A text that does not fit shrinks, down to this fraction of its size, and is then cut with an ellipsis.
    float minScale = 0.55f;

    bool operator==(const TextStyle&) const = default;
};

} // namespace pelmora
