/*
 * Offers the graphic's own `SetAlpha` as a free function, passing the value on unchanged.
 */
#include "foundation/utilities/GraphicExtensions.h"

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora::GraphicExtensions
{

void SetAlpha(Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

} // namespace pelmora::GraphicExtensions
