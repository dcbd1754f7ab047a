/*
 * Builds the slab in three steps that depend on their order: vertices, then triangles that index
 * them, then normals summed from those triangles. The front grid is stored before the back one in
 * the same layout, so a fixed offset leads from a front vertex to its partner.
 */
#include "play/dormant/camera/PageBlock.h"

namespace pelmora
{

void PageBlock::OnStart()
{
    // Leaves the mesh empty; a zero width or height would also divide by zero below.
    if (std::min({resolutionWidth, resolutionHeight, resolutionDepth}) < 1)
        return;
    AddVertices();
    AddTriangles();
    RecalculateNormals();
}

void PageBlock::AddVertices()
{
    constexpr Color Red = Color::Hex(0xFF0000);
    const auto width = static_cast<float>(resolutionWidth);
    const auto height = static_cast<float>(resolutionHeight);
    // 5 by 6 cells give a cell of 1/6, so the face is 5/6 by 1 and a depth of 1 is 1/6.
    const float cell = normalize ? 1 / std::max(width, height) : 1;
    for (const float layer : {0.0f, static_cast<float>(resolutionDepth)})
    {
        for (float row = 0; row <= height; ++row)
        {
            for (float column = 0; column <= width; ++column)
            {
                // The front uses the left half of the texture, 0 to 0.5, and the back the right
                // half, mirrored from 1 to 0.5.
                const float u = column / (2 * width);
                _vertices.push_back(
                    {Vec3{column, -layer, row} * cell, {layer == 0 ? u : 1 - u, row / height}, Red, {}});
            }
        }
    }
}

void PageBlock::AddTriangles()
{
    const int stride = resolutionWidth + 1;
    // For 5 by 6 cells the stride is 6 and the offset 42, out of 84 vertices.
    const int back = stride * (resolutionHeight + 1);
    // Runs along the front edge against the face's own direction, which keeps the winding
    // consistent around the slab.
    const auto addWall = [this, back](int from, int to) { AddQuad(to, from, from + back, to + back); };
    for (int row = 0; row < resolutionHeight; ++row)
    {
        for (int column = 0; column < resolutionWidth; ++column)
        {
            const int a = row * stride + column;
            const int b = a + stride;
            const int c = b + 1;
            const int d = a + 1;
            AddQuad(a, b, c, d);
            // The reversed order turns this face away from the front one.
            AddQuad(d + back, c + back, b + back, a + back);
            // Walls stand only on the grid's rim; inner cells add none.
            if (column == 0)
                addWall(a, b);
            if (row == resolutionHeight - 1)
                addWall(b, c);
            if (column == resolutionWidth - 1)
                addWall(c, d);
            if (row == 0)
                addWall(d, a);
        }
    }
}

void PageBlock::AddQuad(int a, int b, int c, int d)
{
    _triangles.insert(_triangles.end(), {a, b, c, a, c, d});
}

void PageBlock::RecalculateNormals()
{
    for (size_t i = 0; i < _triangles.size(); i += 3)
    {
        Point& a = _vertices[_triangles[i]];
        Point& b = _vertices[_triangles[i + 1]];
        Point& c = _vertices[_triangles[i + 2]];
        // Left unnormalized, so larger triangles weigh more in the sum. Walls share their vertices
        // with the faces, so normals on the rim are blended.
        const Vec3 normal = (b.position - a.position).Cross(c.position - a.position);
        for (Point* corner : {&a, &b, &c})
            corner->normal += normal;
    }
    for (Point& point : _vertices)
        point.normal = point.normal.Normalized();
}

} // namespace pelmora
