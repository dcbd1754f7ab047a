#pragma once

namespace pelmora
{
class Graphic;
}

namespace pelmora::GraphicExtensions
{

/// Keeps the graphic's red, green and blue.
void SetAlpha(Graphic& graphic, float alpha);

} // namespace pelmora::GraphicExtensions

namespace pelmora::Tools::Extensions
{
namespace GraphicExtensions = pelmora::GraphicExtensions;
}
