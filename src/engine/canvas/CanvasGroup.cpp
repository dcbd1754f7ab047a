/*
 * Holds a fade and two input switches for the walk over the canvases to combine; only a new alpha
 * marks the node as changed.
 */
#include "engine/canvas/CanvasGroup.h"

namespace pelmora
{

CanvasGroup& CanvasGroup::SetAlpha(float alpha)
{
    // Compares clamped values, so that 1.5 on an opaque group is no change.
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha))
        GetNode().MarkChanged();
    return *this;
}

CanvasGroup& CanvasGroup::SetBlocksInput(bool blocks)
{
    _blocksInput = blocks;
    return *this;
}

CanvasGroup& CanvasGroup::SetInteractable(bool interactable)
{
    _interactable = interactable;
    return *this;
}

} // namespace pelmora
