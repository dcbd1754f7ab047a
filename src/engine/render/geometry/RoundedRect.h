#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace pelmora
{

struct Mesh;

/// A rectangle with round corners. Its meshes are white and fade out across the `pixel` that lies on their edge,
/// so they are smooth at any size and angle without a texture.
class RoundedRect
{
public:
    /// The radius is limited to half of the shorter side.
    RoundedRect(const Rect& rect, float radius);

    float Radius() const { return _radius; }
    /// From the edge; negative inside.
    float DistanceTo(Vec2 point) const;

    void AddFill(Mesh& mesh, float pixel) const;
    void AddOutline(Mesh& mesh, float thickness, float pixel) const;

    /// How many straight pieces make a corner look round.
    int CornerSegments(float pixel) const;
    /// Corners count counter-clockwise from the top right.
    Vec2 CornerCenter(int corner) const;
    /// The outward direction at one of a corner's steps.
    static Vec2 Normal(int corner, int step, int segments);

private:
    RoundedRect Inset(float by) const;
    /// Adds the points around it, and returns the index of the first.
    int AddContour(Mesh& mesh, int segments, float alpha) const;

    Rect _rect;
    float _radius;
};

} // namespace pelmora
