/*
 * Cuts meshes one triangle at a time and appends the pieces to another mesh, run by run, so that
 * textures stay with their triangles. `Keep` trims to a convex outline with a hard or feathered
 * cut, while `Fade` lowers alpha across a band inside each edge. Both rest on `KeepWhere`, which
 * clips a convex polygon against one line and blends position, `uv` and colour at each new corner.
 * `EdgesOf` supplies a rounded rectangle's outline in the order that `Keep` needs.
 */
#include "engine/render/geometry/MeshClip.h"

#include "engine/render/geometry/RoundedRect.h"

#include <limits>

namespace pelmora::MeshClip
{
namespace
{

using Triangle = std::array<Vertex, 3>;
using Polygon = std::vector<Vertex>;

/// Keeps the part of the polygon where a linear function is not negative.
template <class Function>
void KeepWhere(Polygon& polygon, Polygon& scratch, Function depth)
{
    scratch.clear();
    // Starts with the side from the last corner to the first. For an empty polygon `from` wraps
    // round, but the loop never runs.
    for (size_t from = polygon.size() - 1, to = 0; to < polygon.size(); from = to++)
    {
        const Vertex& a = polygon[from];
        const Vertex& b = polygon[to];
        const float depthA = depth(a.position);
        const float depthB = depth(b.position);
        // Zero counts as inside, so exactly one of the two depths is negative here and the
        // division below cannot be by zero. Depths of -1 and 3 give t = -1 / -4 = 0.25.
        if ((depthA < 0) != (depthB < 0))
        {
            const float t = depthA / (depthA - depthB);
            scratch.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        if (depthB >= 0)
            scratch.push_back(b);
    }
    polygon.swap(scratch);
}

/// Cuts single triangles, keeping its buffers from one to the next.
class Cutter
{
public:
    Cutter(std::span<const HalfPlane> edges, float feather) : _edges(edges), _feather(feather) {}

    void Add(const Triangle& triangle, Mesh& result)
    {
        _crossed.clear();
        for (size_t edge = 0; edge < _edges.size(); ++edge)
        {
            const auto [least, most] =
                std::minmax({_edges[edge].Depth(triangle[0].position), _edges[edge].Depth(triangle[1].position),
                             _edges[edge].Depth(triangle[2].position)});
            // Beyond the outer side of one edge's feather nothing is visible, whatever the other
            // edges say.
            if (most <= -_feather / 2)
                return;
            // Edges that the whole triangle clears need neither a cut nor a fringe. With a feather
            // of 2, depths from 5 to 7 skip the edge, and depths from -3 to 4 keep it.
            if (least < _feather / 2)
                _crossed.push_back(edge);
        }

        _polygon.assign(triangle.begin(), triangle.end());
        // The solid part ends half a feather inside the edges, where the fringes take over.
        for (const size_t edge : _crossed)
            Cut([&](Vec2 point) { return _edges[edge].Depth(point) - _feather / 2; });
        result.AddPolygon(_polygon);

        for (size_t i = 0; _feather > 0 && i < _crossed.size(); ++i)
            AddFringe(triangle, _crossed[i], result);
    }

private:
    /// The fading strip along one edge, up to where a neighbouring edge is nearer.
    void AddFringe(const Triangle& triangle, size_t index, Mesh& result)
    {
        const HalfPlane& edge = _edges[index];
        // Starts again from the whole triangle, because the strip lies where the solid part was
        // cut away.
        _polygon.assign(triangle.begin(), triangle.end());
        Cut([&](Vec2 point) { return _feather / 2 - edge.Depth(point); });
        Cut([&](Vec2 point) { return _feather / 2 + edge.Depth(point); });
        // Each strip keeps the points that are at least as near to its own edge as to the edges
        // before and after it. Strips thus meet at the corner's bisector instead of overlapping
        // and being blended twice. This is why the edges must be in order; of four, edge 0 has
        // neighbours 1 and 3.
        for (const size_t neighbour : {index + 1, index + _edges.size() - 1})
            Cut([&](Vec2 point) { return _edges[neighbour % _edges.size()].Depth(point) - edge.Depth(point); });
        // Alpha is halved on the edge itself: with a feather of 2, depths of -1, 0 and 1 give 0,
        // 0.5 and 1.
        for (Vertex& vertex : _polygon)
            vertex.color.a *= Clamp01(edge.Depth(vertex.position) / _feather + 0.5f);
        result.AddPolygon(_polygon);
    }

    template <class Function>
    void Cut(Function depth)
    {
        KeepWhere(_polygon, _next, depth);
    }

    std::span<const HalfPlane> _edges;
    float _feather;
    std::vector<size_t> _crossed;
    Polygon _polygon;
    Polygon _next;
};

/// Splits pieces at the two sides of each fading band, so that the fade is exact in the vertex colours.
class Fader
{
public:
    explicit Fader(std::span<const FadingEdge> edges) : _edges(edges) {}

    // `edge` is the first edge still to be applied; those before it are already in the piece's
    // colours.
    void Add(Polygon piece, size_t edge, Mesh& result)
    {
        for (; edge < _edges.size(); ++edge)
        {
            const FadingEdge& fading = _edges[edge];
            float least = std::numeric_limits<float>::max();
            float most = std::numeric_limits<float>::lowest();
            for (const Vertex& vertex : piece)
            {
                least = std::min(least, fading.line.Depth(vertex.position));
                most = std::max(most, fading.line.Depth(vertex.position));
            }
            if (most <= 0)
                return;
            if (least >= fading.width)
                continue;

            // Copied before `piece` is cut down to the part past the band. With a width of 10 and
            // depths from -5 to 20, the band keeps 0 to 10 and the piece 10 to 20; a corner at
            // depth 4 gets 0.4 of its alpha.
            Polygon band = piece;
            KeepWhere(piece, _scratch, [&](Vec2 point) { return fading.line.Depth(point) - fading.width; });
            KeepWhere(band, _scratch, [&](Vec2 point) { return fading.line.Depth(point); });
            KeepWhere(band, _scratch, [&](Vec2 point) { return fading.width - fading.line.Depth(point); });
            for (Vertex& vertex : band)
                vertex.color.a *= Clamp01(fading.line.Depth(vertex.position) / fading.width);
            // The band may also lie in the fade of a later edge, so it goes through the rest on
            // its own while this loop carries on with the piece. Sharing `_scratch` is fine, as it
            // holds nothing needed between cuts.
            if (band.size() >= 3)
                Add(std::move(band), edge + 1, result);
            if (piece.size() < 3)
                return;
        }
        result.AddPolygon(piece);
    }

private:
    std::span<const FadingEdge> _edges;
    Polygon _scratch;
};

} // namespace

void Keep(const Mesh& mesh, std::span<const HalfPlane> edges, float feather, Mesh& result)
{
    // `result` must not be `mesh` itself, since adding to it would grow the runs and indices being
    // read.
    Cutter cutter(edges, feather);
    for (size_t run = 0; run < mesh.runs.size(); ++run)
    {
        result.Begin(mesh.runs[run].texture);
        const std::span<const int> indices = mesh.IndicesOf(run);
        for (size_t i = 0; i < indices.size(); i += 3)
            cutter.Add({mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]},
                       result);
    }
}

void Fade(const Mesh& mesh, std::span<const FadingEdge> edges, Mesh& result)
{
    Fader fader(edges);
    for (size_t run = 0; run < mesh.runs.size(); ++run)
    {
        result.Begin(mesh.runs[run].texture);
        const std::span<const int> indices = mesh.IndicesOf(run);
        for (size_t i = 0; i < indices.size(); i += 3)
            fader.Add({mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]}, 0,
                      result);
    }
}

std::vector<HalfPlane> EdgesOf(const RoundedRect& shape, float pixel)
{
    const int segments = shape.CornerSegments(pixel);
    std::vector<HalfPlane> edges;
    for (int corner = 0; corner < 4; ++corner)
    {
        // Stops short of the last step, whose direction is the first of the next corner and would
        // repeat that edge. One segment gives just the four sides; two add a slanted edge at each
        // corner, touching the middle of its arc.
        for (int step = 0; step < segments; ++step)
        {
            const Vec2 outward = RoundedRect::Normal(corner, step, segments);
            edges.push_back(HalfPlane::Through(shape.CornerCenter(corner) + outward * shape.Radius(), -outward));
        }
    }
    return edges;
}

} // namespace pelmora::MeshClip
