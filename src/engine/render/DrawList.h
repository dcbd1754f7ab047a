#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/geometry/Mesh.h"

namespace pelmora
{

/// One frame's triangles in drawing order, ready for the `Renderer`. Keep one and refill it, to keep its memory.
class DrawList
{
public:
    struct Point
    {
        /// In pixels from the top left.
        Vec2 position;
        /// Premultiplied.
        Rgba color;
        Vec2 uv;
    };

    /// Triangles that can be drawn in one call. Its indices count from its first point.
    struct Batch
    {
        Texture texture;
        /// Whole pixels, in world space.
        Rect scissor;
        size_t firstPoint = 0;
        size_t pointCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Starts a frame of that many pixels.
    void Reset(Vec2 size, Color background = Color::Black());
    /// Adds a mesh that `toWorld` takes to world space.
    void Add(const Mesh& mesh, const Transform& toWorld, float alpha, const Rect& scissor);

    Vec2 Size() const { return _size; }
    Color Background() const { return _background; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Point>& Points() const { return _points; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    Batch& BatchFor(const Texture& texture, const Rect& scissor);

    Vec2 _size;
    Color _background = Color::Black();
    std::vector<Batch> _batches;
    std::vector<Point> _points;
    std::vector<int> _indices;
};

} // namespace pelmora
