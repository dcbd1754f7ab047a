/*
 * Stores the fade, and marks the node changed only when it differs.
 */
#include "engine/canvas/graphics/Mask.h"

namespace pelmora
{

Mask& Mask::SetFade(Insets fade)
{
    if (std::exchange(_fade, fade) != fade)
        GetNode().MarkChanged();
    return *this;
}

} // namespace pelmora
