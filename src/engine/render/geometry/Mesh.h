#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pelmora
{

struct Vertex
{
    /// In the node's space.
    Vec2 position;
    /// From the texture's top left corner.
    Vec2 uv;
    Color color;
};

/// Triangles, in runs that share a texture.
struct Mesh
{
    struct Run
    {
        /// None for plain colour.
        Texture texture;
        /// Where the run begins in `indices`.
        size_t first = 0;
    };

    /// What is added from now on shows this texture. Call it before adding anything.
    void Begin(Texture texture = {}) { runs.push_back({std::move(texture), indices.size()}); }
    /// A convex polygon.
    void AddPolygon(std::span<const Vertex> corners);
    /// A rectangle that shows the whole texture.
    void AddQuad(const Rect& rect, Color color = {}, const Transform& transform = {});
    /// Nine rectangles between four lines along each axis, which show the texture between `uvs`.
    void AddSlices(const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs);
    void Clear();

    std::span<const int> IndicesOf(size_t run) const;
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
    /// For a raster shown at its own size: a point that has to lie on the corner of a pixel for it to be sharp.
    std::optional<Vec2> gridPoint;
};

} // namespace pelmora
