#pragma once

#include "engine/core/Geometry.h"

#include <cairo.h>

#include <string>

/// Paints SVG art, icons and emoji into a box from the painter's origin. A name that does not exist is logged once
/// and paints nothing.
namespace pelmora::Artwork
{

/// The size that the file declares; 0 when there is no such art.
Vec2 SizeOfArt(const std::string& name);

void PaintArt(cairo_t* painter, const std::string& name, Vec2 box);
void PaintIcon(cairo_t* painter, const std::string& name, Vec2 box);
void PaintEmoji(cairo_t* painter, const std::string& emoji, Vec2 box);

} // namespace pelmora::Artwork
