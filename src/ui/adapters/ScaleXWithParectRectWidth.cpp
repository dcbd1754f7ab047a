/*
 * Sets the node's scale to its parent's width over its own: 600 over 400 gives 1.5.
 */
#include "ui/adapters/ScaleXWithParectRectWidth.h"

namespace pelmora
{

void ScaleXWithParectRectWidth::Fit()
{
    Node& node = GetNode();
    if (node.Width() <= 0)
        return;
    const float scale = node.Parent()->Width() / node.Width();
    // This runs in every frame, so an unchanged scale is not set again.
    if (node.Scale().x != scale)
        node.SetScale(scale);
}

} // namespace pelmora
