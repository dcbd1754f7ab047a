#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// An icon that flies from one point to another, and is shown only on its way. Points are in world space.
class AItemMover : public Component
{
public:
    /// Fades in as it flies.
    Sequence Move(Vec2 from, Vec2 to, float duration);
    /// Swells on the way.
    Sequence MoveScale(Vec2 from, Vec2 to, float duration);

    /// The units that it carries.
    int Value = 0;

private:
    Sequence TakeOff(Vec2 from);
    Sequence Land(const Sequence& flight);
};

} // namespace pelmora
