/*
 * Collects triangles as shared vertices and index triples, grouped into runs by texture. The
 * adding methods append after what is there and count their indices from the current vertex count,
 * so shapes can follow one another in a run.
 */
#include "engine/render/geometry/Mesh.h"

namespace pelmora
{

void Mesh::AddPolygon(std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    const int first = VertexCount();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner, which covers only a convex polygon correctly. Four corners
    // give 0, 1, 2 and 0, 2, 3.
    for (int corner = first + 2; corner < VertexCount(); ++corner)
        indices.insert(indices.end(), {first, corner - 1, corner});
}

void Mesh::AddQuad(const Rect& rect, Color color, const Transform& transform)
{
    const auto corner = [&](float x, float y) {
        // The rect's y of 0 takes the texture's bottom, since `uv` counts from the top.
        return Vertex{transform.Apply(rect.PointAt({x, y})), {x, 1 - y}, color};
    };
    AddPolygon(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Mesh::AddSlices(const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs)
{
    const int first = VertexCount();
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            vertices.push_back({{lines[column].x, lines[row].y}, {uvs[column].x, uvs[row].y}});
            const int at = first + row * 4 + column;
            // Each point closes the cell behind it: the sixth point joins 0, 1, 5 and 0, 5, 4.
            if (row > 0 && column > 0)
                indices.insert(indices.end(), {at - 5, at - 4, at, at - 5, at, at - 1});
        }
    }
}

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
    runs.clear();
    gridPoint.reset();
}

std::span<const int> Mesh::IndicesOf(size_t run) const
{
    const size_t end = run + 1 < runs.size() ? runs[run + 1].first : indices.size();
    return std::span(indices).subspan(runs[run].first, end - runs[run].first);
}

} // namespace pelmora
