#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "play/dormant/camera/Vec3.h"

#include <vector>

namespace pelmora
{

/// Builds the mesh of a closed slab when it starts: a grid on either face, joined by four walls.
class PageBlock : public Component
{
public:
    struct Point
    {
        Vec3 position;
        Vec2 uv;
        Color color;
        Vec3 normal;
    };

    /// Makes the longer side one unit long.
    bool normalize = true;
    // In cells.
    int resolutionDepth = 1;
    int resolutionHeight = 6;
    int resolutionWidth = 5;

    const std::vector<Point>& Vertices() const { return _vertices; }
    /// Three indices for each.
    const std::vector<int>& Triangles() const { return _triangles; }

protected:
    void OnStart() override;

private:
    void AddVertices();
    void AddTriangles();
    void AddQuad(int a, int b, int c, int d);
    void RecalculateNormals();

    std::vector<Point> _vertices;
    std::vector<int> _triangles;
};

} // namespace pelmora
