/*
 * Turns a rounded rectangle into triangles whose edges fade over one pixel, and measures distances
 * to it. Fills and outlines are built from contours, which are insets of the shape written as
 * rings of vertices with one alpha each. The contours of a shape share one segment count, so that
 * equal positions in two rings face each other and can be joined into bands.
 */
#include "engine/render/geometry/RoundedRect.h"

#include "engine/render/geometry/Mesh.h"

#include <numbers>

namespace pelmora
{
namespace
{

constexpr int Corners = 4;
constexpr int MaxSegments = 48;
/// Times the root of the radius in pixels, this keeps a chord within a seventh of a pixel of its arc.
constexpr float SegmentDensity = 1.5f;

float HalfShorterSide(const Rect& rect)
{
    return std::max(0.0f, std::min(rect.width, rect.height) / 2);
}

/// Fills the band between two contours.
void Connect(Mesh& mesh, int outer, int inner, int segments)
{
    const int count = Corners * (segments + 1);
    // Begins with the pair of last and first points, which closes the ring. Both contours must
    // have been made with the same `segments`.
    for (int from = count - 1, to = 0; to < count; from = to++)
        mesh.indices.insert(mesh.indices.end(),
                            {outer + from, outer + to, inner + to, outer + from, inner + to, inner + from});
}

/// Fills a contour as four caps around an octagon: one fan would be all long slivers, which are slow to draw.
void FillContour(Mesh& mesh, int first, int segments)
{
    for (int corner = 0; corner < Corners; ++corner)
    {
        const int start = first + corner * (segments + 1);
        for (int step = 2; step <= segments; ++step)
            mesh.indices.insert(mesh.indices.end(), {start, start + step - 1, start + step});
        // Fans the octagon out from the first point: the last point of the corner before, then
        // both ends of this one. Three corners with two triangles each fill it.
        if (corner > 0)
            mesh.indices.insert(mesh.indices.end(), {first, start - 1, start, first, start, start + segments});
    }
}

} // namespace

RoundedRect::RoundedRect(const Rect& rect, float radius)
    : _rect(rect), _radius(std::clamp(radius, 0.0f, HalfShorterSide(rect)))
{}

// Negative inside. At the centre of a 100 by 40 rectangle with radius 10, `beyond` is (-40, -10),
// which gives -10 - 10 = -20, the distance to the nearer sides.
float RoundedRect::DistanceTo(Vec2 point) const
{
    const Vec2 offset = point - _rect.Center();
    const Vec2 beyond = Vec2{std::abs(offset.x) + _radius, std::abs(offset.y) + _radius} - _rect.Size() / 2;
    const Vec2 outside{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)};
    return outside.Length() + std::min(std::max(beyond.x, beyond.y), 0.0f) - _radius;
}

void RoundedRect::AddFill(Mesh& mesh, float pixel) const
{
    const int segments = CornerSegments(pixel);
    // A shape narrower than a pixel is made fainter instead: a quarter of a pixel gives an alpha
    // of 0.25.
    const float coverage = std::min(1.0f, 2 * HalfShorterSide(_rect) / pixel);
    const int inner = Inset(pixel / 2).AddContour(mesh, segments, coverage);
    FillContour(mesh, inner, segments);
    Connect(mesh, Inset(-pixel / 2).AddContour(mesh, segments, 0), inner, segments);
}

void RoundedRect::AddOutline(Mesh& mesh, float thickness, float pixel) const
{
    // The inner edge would have no room left, so there is no hole to leave.
    if (thickness >= HalfShorterSide(_rect))
        return AddFill(mesh, pixel);

    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const float coverage = std::min(1.0f, thickness / pixel);
    const float width = std::max(thickness, pixel);
    const int segments = CornerSegments(pixel);
    // Alpha rises, holds and falls between these four. With a pixel of 1, a thickness of 3 puts
    // them at -0.5, 0.5, 2.5 and 3.5; a thickness of 0.5 makes the middle two coincide at 0.5,
    // with alpha 0.5.
    const std::array contours{Inset(-pixel / 2).AddContour(mesh, segments, 0),
                              Inset(pixel / 2).AddContour(mesh, segments, coverage),
                              Inset(width - pixel / 2).AddContour(mesh, segments, coverage),
                              Inset(width + pixel / 2).AddContour(mesh, segments, 0)};
    for (size_t band = 1; band < contours.size(); ++band)
        Connect(mesh, contours[band - 1], contours[band], segments);
}

int RoundedRect::CornerSegments(float pixel) const
{
    // A radius of 16 pixels gives 1.5 * 4 = 6 segments. At least 1 is needed even for sharp
    // corners, as `Normal` divides by it.
    return std::clamp(static_cast<int>(std::ceil(SegmentDensity * std::sqrt(_radius / pixel))), 1, MaxSegments);
}

Vec2 RoundedRect::CornerCenter(int corner) const
{
    // In the order of the quarter turns in `Normal`, so that each arc bulges away from the middle.
    constexpr std::array<Vec2, Corners> places{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    return _rect.Inset(Insets::All(_radius)).PointAt(places[corner]);
}

Vec2 RoundedRect::Normal(int corner, int step, int segments)
{
    // Corner 1 at step 1 of 2 is 1.5 quarter turns, or 135 degrees.
    const float angle = (corner + static_cast<float>(step) / segments) * std::numbers::pi_v<float> / 2;
    return {std::cos(angle), std::sin(angle)};
}

// A negative amount grows the shape. The radius changes by the same amount, which keeps the arcs
// concentric, and the constructor stops it at 0: a radius of 10 inset by 12 becomes a sharp
// corner.
RoundedRect RoundedRect::Inset(float by) const
{
    by = std::min(by, HalfShorterSide(_rect));
    return {_rect.Inset(Insets::All(by)), _radius - by};
}

int RoundedRect::AddContour(Mesh& mesh, int segments, float alpha) const
{
    const int first = mesh.VertexCount();
    for (int corner = 0; corner < Corners; ++corner)
    {
        const Vec2 center = CornerCenter(corner);
        // Both ends of the arc are included, which makes `segments + 1` points. With a radius of 0
        // they coincide but are still added, so that the ring matches others.
        for (int step = 0; step <= segments; ++step)
            mesh.vertices.push_back(
                {center + Normal(corner, step, segments) * _radius, {}, Color::White().WithAlpha(alpha)});
    }
    return first;
}

} // namespace pelmora
