/*
 * Draws shapes with cairo straight into the pixels of a Raster. A shape traces a path and hands it
 * to FillPath or StrokePath, which use it up, so that the next shape starts from an empty one. At,
 * Turned, the Inside functions and Muted return a Scope that undoes their effect when it is
 * destroyed, so scopes must be kept in variables and end in the reverse order of their start. Next
 * to cairo's own state, _state tracks the origin, the scale and the muting.
 */
#include "drawing/Brush.h"

#include <cairo.h>

namespace pelmora::sample
{
namespace
{

cairo_surface_t* SurfaceOver(const Raster& raster)
{
    // The surface shares the raster's memory, so the raster must outlive it and keep its pixels
    // where they are. Cairo asks for a writable pointer even where a sprite is only read. Rows
    // follow each other without padding, at 4 bytes a pixel.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(raster.pixels.data()));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, raster.width, raster.height,
                                               raster.width * 4);
}

void AddStop(cairo_pattern_t* blend, double offset, Ink ink)
{
    cairo_pattern_add_color_stop_rgba(blend, offset, ink.red, ink.green, ink.blue, ink.alpha);
}

} // namespace

Brush::Scope::~Scope()
{
    cairo_restore(_brush._cairo);
    _brush._state = _before;
}

Brush::Brush(Raster& target, Viewport viewport)
{
    cairo_surface_t* surface = SurfaceOver(target);
    _cairo = cairo_create(surface);
    // The context holds its own reference to the surface, so this one can be given up at once.
    cairo_surface_destroy(surface);
    // Cairo applies the later call to a point first: with a zoom of 2 and the origin at (10, 5),
    // the point (13, 9) is moved to (3, 4) and lands on pixel (6, 8).
    cairo_scale(_cairo, viewport.zoom, viewport.zoom);
    cairo_translate(_cairo, -viewport.origin.x, -viewport.origin.y);
    cairo_set_line_cap(_cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(_cairo, 0.2);
}

Brush::~Brush()
{
    cairo_destroy(_cairo);
}

void Brush::Box(Area area, Fill fill, double cornerRadius)
{
    // The radius is held to half the shorter side, so a box of 40 by 10 with corners of 8 gets 5
    // and ends in half circles.
    const double radius = std::min({cornerRadius, area.Width() / 2, area.Height() / 2});
    if (radius > 0)
    {
        const Area inner = area.Grown(-radius);
        // Cairo joins each arc to the end of the one before with a straight line, and these lines
        // form the sides.
        cairo_arc(_cairo, inner.right, inner.top, radius, -Pi / 2, 0);
        cairo_arc(_cairo, inner.right, inner.bottom, radius, 0, Pi / 2);
        cairo_arc(_cairo, inner.left, inner.bottom, radius, Pi / 2, Pi);
        cairo_arc(_cairo, inner.left, inner.top, radius, Pi, 1.5 * Pi);
    }
    else
        cairo_rectangle(_cairo, area.left, area.top, area.Width(), area.Height());
    FillPath(fill);
}

void Brush::Arch(Area area, Fill fill)
{
    // Angles grow clockwise on the screen, so going from Pi on to 0 passes over the top. The half
    // circle takes up half the width in height: an arch 20 wide is straight from 10 below its top.
    cairo_arc(_cairo, area.Centre().x, area.top + area.Width() / 2, area.Width() / 2, Pi, 0);
    Trace({{area.right, area.bottom}, {area.left, area.bottom}});
    FillPath(fill);
}

void Brush::Oval(Point centre, double radiusX, double radiusY, Fill fill)
{
    TraceOval(centre, radiusX, radiusY);
    FillPath(fill);
}

void Brush::Ring(Point centre, double radiusX, double radiusY, double width, Ink ink)
{
    TraceOval(centre, radiusX, radiusY);
    StrokePath(width, ink);
}

void Brush::Polygon(const Points& corners, Fill fill)
{
    Trace(corners);
    FillPath(fill);
}

void Brush::Blob(const Points& outline, Fill fill)
{
    TraceSmooth(outline, true);
    FillPath(fill);
}

void Brush::Puffs(const std::vector<std::pair<Point, double>>& discs, Fill fill, Area filler)
{
    if (filler.Width() > 0)
        cairo_rectangle(_cairo, filler.left, filler.top, filler.Width(), filler.Height());
    for (const auto& [centre, radius] : discs)
    {
        // Without a new sub-path, a line would run from the previous disc to the start of this
        // one. All discs share one fill, so overlaps of a translucent ink do not darken and a
        // blend spans the whole cloud.
        cairo_new_sub_path(_cairo);
        cairo_arc(_cairo, centre.x, centre.y, radius, 0, 2 * Pi);
    }
    FillPath(fill);
}

void Brush::Mound(const Points& crest, double base, Fill fill)
{
    TraceSmooth(crest, false);
    Trace({{crest.back().x, base}, {crest.front().x, base}});
    FillPath(fill);
}

void Brush::Leaf(Point stem, Point tip, double width, Fill fill, double bend)
{
    const Point along = tip - stem;
    // Dividing by the length makes this a unit vector, so the stem and the tip must not coincide.
    const Point across = Point{-along.y, along.x} * (1 / along.Length());
    const auto edge = [&](double from, double to, double offset, Point end) {
        const Point first = stem + along * from + across * offset, second = stem + along * to + across * offset;
        cairo_curve_to(_cairo, first.x, first.y, second.x, second.y, end.x, end.y);
    };
    cairo_move_to(_cairo, stem.x, stem.y);
    // A curve with both control points at one offset reaches three quarters of it: for a width of
    // 10 they lie 6.7 out and the edge bulges by about 5, half the width. The second edge runs
    // back from the tip, so its shares are swapped.
    edge(0.2, 0.7, bend + width * 0.67, tip);
    edge(0.7, 0.2, bend - width * 0.67, stem);
    FillPath(fill);
}

void Brush::Star(Point centre, double radius, Fill fill, int rays)
{
    const double waist = rays == 4 ? 0.25 : 0.48;
    Points corners;
    // Outer and inner corners alternate: 5 rays give 10 corners, 36 degrees apart.
    for (int i = 0; i < 2 * rays; ++i)
        corners.push_back(centre + Polar(180.0 * i / rays, i % 2 ? radius * waist : radius));
    Polygon(corners, fill);
}

void Brush::Line(const Points& points, double width, Ink ink)
{
    Trace(points);
    StrokePath(width, ink);
}

void Brush::Curve(const Points& points, double width, Ink ink)
{
    TraceSmooth(points, false);
    StrokePath(width, ink);
}

void Brush::Glow(Point centre, double radius, Ink ink, double flatness)
{
    // Glow and Stamp paint without FillPath, so they have to check for muting themselves.
    if (_state.muted)
        return;
    const Scope scope = At(centre);
    cairo_scale(_cairo, radius, radius * flatness);
    cairo_pattern_t* blend = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(blend, 0, Lit(ink));
    AddStop(blend, 0.5, Lit(ink).Alpha(ink.alpha * 0.45));
    AddStop(blend, 1, Lit(ink).Alpha(0));
    cairo_set_source(_cairo, blend);
    cairo_pattern_destroy(blend);
    // The square's corners lie outside the unit circle and take the last stop, which is fully
    // clear.
    cairo_rectangle(_cairo, -1, -1, 2, 2);
    cairo_fill(_cairo);
}

void Brush::Stamp(const Raster& sprite, Area area)
{
    if (_state.muted)
        return;
    const Scope scope = At({area.left, area.top});
    cairo_scale(_cairo, area.Width() / sprite.width, area.Height() / sprite.height);
    cairo_surface_t* surface = SurfaceOver(sprite);
    cairo_set_source_surface(_cairo, surface, 0, 0);
    cairo_surface_destroy(surface);
    cairo_paint(_cairo);
}

Brush::Scope Brush::At(Point origin, double scale)
{
    const State before = Save();
    // The new origin is given in the old coordinates, so it has to be converted before the scale
    // changes. A negative scale mirrors left and right only: -2 gives -2 across and 2 down.
    _state.origin = InPicture(origin);
    _state.scale = {_state.scale.x * scale, _state.scale.y * std::abs(scale)};
    cairo_translate(_cairo, origin.x, origin.y);
    cairo_scale(_cairo, scale, std::abs(scale));
    return {*this, before};
}

Brush::Scope Brush::Turned(Point pivot, double degrees)
{
    const State before = Save();
    cairo_translate(_cairo, pivot.x, pivot.y);
    cairo_rotate(_cairo, degrees * Pi / 180);
    cairo_translate(_cairo, -pivot.x, -pivot.y);
    return {*this, before};
}

Brush::Scope Brush::Inside(const std::vector<Area>& areas)
{
    const State before = Save();
    // The areas form one path, so drawing is confined to their union. A clip also stays within the
    // one already set, so nested scopes can only narrow it.
    for (const Area& area : areas)
        cairo_rectangle(_cairo, area.left, area.top, area.Width(), area.Height());
    cairo_clip(_cairo);
    return {*this, before};
}

Brush::Scope Brush::InsidePolygon(const Points& corners)
{
    const State before = Save();
    Trace(corners);
    cairo_clip(_cairo);
    return {*this, before};
}

Brush::Scope Brush::InsideOval(Point centre, double radiusX, double radiusY)
{
    const State before = Save();
    TraceOval(centre, radiusX, radiusY);
    cairo_clip(_cairo);
    return {*this, before};
}

Brush::Scope Brush::Muted(bool muted)
{
    const State before = Save();
    // Muting adds up: Muted(false) inside a muted scope does not bring drawing back.
    _state.muted |= muted;
    return {*this, before};
}

Point Brush::InPicture(Point point) const
{
    return _state.origin + Point{point.x * _state.scale.x, point.y * _state.scale.y};
}

Area Brush::InPicture(Area area) const
{
    const Point first = InPicture(Point{area.left, area.top}), second = InPicture(Point{area.right, area.bottom});
    // Mirroring can swap left and right but never top and bottom, so only x needs sorting.
    return {std::min(first.x, second.x), first.y, std::max(first.x, second.x), second.y};
}

Brush::State Brush::Save()
{
    cairo_save(_cairo);
    return _state;
}

Ink Brush::Lit(Ink ink) const
{
    if (!ink.glows)
    {
        ink.red *= _light.red;
        ink.green *= _light.green;
        ink.blue *= _light.blue;
    }
    return ink;
}

void Brush::Trace(const Points& points)
{
    // Without a current point, cairo_line_to just sets one. Trace can therefore start a path or,
    // as in Arch and Mound, carry one on.
    for (Point point : points)
        cairo_line_to(_cairo, point.x, point.y);
}

// A Catmull-Rom spline.
void Brush::TraceSmooth(const Points& points, bool closed)
{
    const int count = int(points.size());
    // A closed outline wraps around, so with 4 points index -1 is point 3; an open one repeats its
    // end points. There must be at least one point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    cairo_move_to(_cairo, points[0].x, points[0].y);
    for (int i = 0; i < (closed ? count : count - 1); ++i)
    {
        // For evenly spaced points at 0, 6, 12 and 18, the stretch from 6 to 12 gets control
        // points at 8 and 10, which keeps it straight.
        const Point leave = at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6);
        const Point arrive = at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6);
        cairo_curve_to(_cairo, leave.x, leave.y, arrive.x, arrive.y, at(i + 1).x, at(i + 1).y);
    }
}

void Brush::TraceOval(Point centre, double radiusX, double radiusY)
{
    // The scope ends before the caller strokes, but cairo does not save the path with the state,
    // so the oval remains while the pen keeps an even width. Both radii must be other than zero,
    // as cairo rejects a scale of 0.
    const Scope scope = At(centre);
    cairo_scale(_cairo, radiusX, radiusY);
    cairo_arc(_cairo, 0, 0, 1, 0, 2 * Pi);
}

void Brush::FillPath(Fill fill)
{
    // The path has to be dropped even when nothing is drawn, or the next shape would be joined to
    // it.
    if (_state.muted)
        return cairo_new_path(_cairo);

    const Ink ink = Lit(fill.top);
    if (fill.blends)
    {
        Area extent;
        // The blend runs from the top to the bottom of the shape itself, so the extents must be
        // read before the fill clears the path.
        cairo_path_extents(_cairo, &extent.left, &extent.top, &extent.right, &extent.bottom);
        cairo_pattern_t* blend = cairo_pattern_create_linear(0, extent.top, 0, extent.bottom);
        AddStop(blend, 0, ink);
        AddStop(blend, 1, Lit(fill.bottom));
        cairo_set_source(_cairo, blend);
        cairo_pattern_destroy(blend);
    }
    else
        cairo_set_source_rgba(_cairo, ink.red, ink.green, ink.blue, ink.alpha);
    cairo_fill(_cairo);
}

void Brush::StrokePath(double width, Ink ink)
{
    if (_state.muted)
        return cairo_new_path(_cairo);

    const Ink lit = Lit(ink);
    cairo_set_source_rgba(_cairo, lit.red, lit.green, lit.blue, lit.alpha);
    cairo_set_line_width(_cairo, width);
    cairo_stroke(_cairo);
}

} // namespace pelmora::sample
