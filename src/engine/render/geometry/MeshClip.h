#pragma once

#include "engine/render/geometry/Mesh.h"

namespace pelmora
{

class RoundedRect;

/// The side of a line that `inward`, of length 1, points to.
struct HalfPlane
{
    static HalfPlane Through(Vec2 point, Vec2 inward) { return {inward, -inward.x * point.x - inward.y * point.y}; }

    /// How far inside the point is.
    float Depth(Vec2 point) const { return inward.x * point.x + inward.y * point.y + offset; }

    Vec2 inward;
    float offset = 0;
};

/// A line before which content fades out: it is whole `width` inside the line and gone at it.
struct FadingEdge
{
    HalfPlane line;
    float width = 0;
};

/// Cuts meshes to convex areas. Cutting the triangles keeps masks and fills free of render targets.
namespace MeshClip
{

/// Adds to `result` what lies inside all of `edges`, which go round the area in order. The cut fades out over
/// `feather`, or is hard when that is 0.
void Keep(const Mesh& mesh, std::span<const HalfPlane> edges, float feather, Mesh& result);

std::vector<HalfPlane> EdgesOf(const RoundedRect& shape, float pixel);

/// Adds to `result` what lies inside all of `edges`, fading out towards each of them. Where two fade, the product is
/// taken at the corners of the pieces and blended linearly between them.
void Fade(const Mesh& mesh, std::span<const FadingEdge> edges, Mesh& result);

} // namespace MeshClip

} // namespace pelmora
