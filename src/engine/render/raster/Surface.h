#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

namespace pelmora
{

/// Clear pixels to paint on with Cairo.
class Surface
{
public:
    /// It can paint at a finer grid of `samples` by `samples` to a pixel, which is hidden from the painter. The grid
    /// is square because some glyphs lose strokes when Cairo draws them stretched.
    Surface(int width, int height, int samples = 1);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    cairo_t* Painter() const { return _painter; }
    /// Premultiplied.
    Bitmap Pixels() const;

private:
    int _samples;
    cairo_surface_t* _surface;
    cairo_t* _painter;
};

} // namespace pelmora
