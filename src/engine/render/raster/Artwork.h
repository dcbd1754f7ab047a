#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <functional>
#include <string>

/// Paints SVG art and icons into a box from the painter's origin, and decodes emoji. A name that does not exist is
/// logged once and paints nothing. Only `DecodeEmoji` and the painters from `ArtPainter` and `IconPainter` may be used
/// off the main thread.
namespace pelmora::Artwork
{

using Painter = std::function<void(cairo_t* painter, Vec2 box)>;

/// Reads every piece of art on a worker, so that the first screens that show art need not read it in their frames.
/// The art may be looked up meanwhile.
void LoadAhead();
/// The size that the file declares; 0 when there is no such art.
Vec2 SizeOfArt(const std::string& name);

void PaintArt(cairo_t* painter, const std::string& name, Vec2 box);
/// Paints the art on any thread, also after the main thread has let it go. Null when there is no such art.
Painter ArtPainter(const std::string& name);
void PaintIcon(cairo_t* painter, const std::string& name, Vec2 box);
/// Paints the icon on any thread, as `PaintIcon` does.
Painter IconPainter(const std::string& name);

/// The picture that the emoji font holds, at the size at which it holds it, cropped to its ink; premultiplied.
/// Empty when the font has none. Safe on any thread, and best done on a worker: it takes about a millisecond.
Bitmap DecodeEmoji(const std::string& emoji);
/// The picture scaled to fit inside the box and centred on it, `margin` clear pixels around the box; premultiplied.
Bitmap FitEmoji(const Bitmap& picture, Vec2 box, int margin);

} // namespace pelmora::Artwork
