#pragma once

#include "drawing/Geometry.h"
#include "drawing/Ink.h"
#include "drawing/Raster.h"

#include <vector>

using cairo_t = struct _cairo;

namespace pelmora::sample
{

using Points = std::vector<Point>;

/// Which part of a picture a raster shows, and how large.
struct Viewport
{
    Point origin;
    double zoom = 1;
};

/// Paints simple shapes on a raster, which must outlive it. All scenery is made of these few strokes.
class Brush
{
    struct State
    {
        Point origin;
        Point scale = {1, 1};
        bool muted = false;
    };

public:
    /// Undoes a move, turn, clip or mute when it goes out of scope.
    class [[nodiscard]] Scope
    {
    public:
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        friend class Brush;
        Scope(Brush& brush, const State& before) : _brush(brush), _before(before) {}

        Brush& _brush;
        State _before;
    };

    explicit Brush(Raster& target, Viewport viewport = {});
    Brush(const Brush&) = delete;
    ~Brush();

    void Box(Area area, Fill fill, double cornerRadius = 0);
    /// A box with a round top, as of a door.
    void Arch(Area area, Fill fill);
    void Disc(Point centre, double radius, Fill fill) { Oval(centre, radius, radius, fill); }
    void Oval(Point centre, double radiusX, double radiusY, Fill fill);
    void Ring(Point centre, double radiusX, double radiusY, double width, Ink ink);
    void Polygon(const Points& corners, Fill fill);
    /// A rounded shape through the points.
    void Blob(const Points& outline, Fill fill);
    /// Overlapping discs, and optionally a box between them, filled as one shape.
    void Puffs(const std::vector<std::pair<Point, double>>& discs, Fill fill, Area filler = {});
    /// Everything between a curve through the points and the height `base`.
    void Mound(const Points& crest, double base, Fill fill);
    /// A pointed leaf whose middle is pushed sideways by `bend`.
    void Leaf(Point stem, Point tip, double width, Fill fill, double bend = 0);
    void Star(Point centre, double radius, Fill fill, int rays = 5);
    void Line(const Points& points, double width, Ink ink);
    void Curve(const Points& points, double width, Ink ink);
    /// A spot of ink that fades towards its rim; `flatness` below 1 squashes it.
    void Glow(Point centre, double radius, Ink ink, double flatness = 1);
    void Stamp(const Raster& sprite, Area area);

    /// Moves the origin and scales; a negative scale mirrors left and right.
    Scope At(Point origin, double scale = 1);
    Scope Turned(Point pivot, double degrees);
    Scope Inside(const std::vector<Area>& areas);
    Scope Inside(Area area) { return Inside(std::vector{area}); }
    Scope InsidePolygon(const Points& corners);
    Scope InsideOval(Point centre, double radiusX, double radiusY);
    Scope Muted(bool muted);

    /// Where a point of the present `At` scope lies in the picture. Turns are not followed.
    Point InPicture(Point point) const;
    Area InPicture(Area area) const;

    /// The colour of the light, which tints every ink that does not glow.
    Ink Light() const { return _light; }
    void SetLight(Ink light) { _light = light; }

    cairo_t* Context() { return _cairo; }

private:
    State Save();
    Ink Lit(Ink ink) const;
    void Trace(const Points& points);
    void TraceSmooth(const Points& points, bool closed);
    void TraceOval(Point centre, double radiusX, double radiusY);
    void FillPath(Fill fill);
    void StrokePath(double width, Ink ink);

    cairo_t* _cairo;
    State _state;
    Ink _light = White;
};

} // namespace pelmora::sample
