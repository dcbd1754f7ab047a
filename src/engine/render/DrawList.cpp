/*
 * Gathers a frame's meshes into shared point and index lists, cut into batches of one texture and
 * one scissor. `Reset` comes before a frame's `Add` calls, because the flip to screen space uses
 * its size. `Add` only appends, so the order of calls is the drawing order.
 */
#include "engine/render/DrawList.h"

namespace pelmora
{
namespace
{

Rgba Premultiplied(Color color, float alpha)
{
    alpha = Clamp01(alpha * color.a);
    return {Color::ToByte(color.r * alpha), Color::ToByte(color.g * alpha), Color::ToByte(color.b * alpha),
            Color::ToByte(alpha)};
}

} // namespace

void DrawList::Reset(Vec2 size, Color background)
{
    _size = size;
    _background = background;
    _batches.clear();
    _points.clear();
    _indices.clear();
}

void DrawList::Add(const Mesh& mesh, const Transform& toWorld, float alpha, const Rect& scissor)
{
    // World y runs up and screen y down: 600 pixels high, y 100 becomes 500.
    const Transform toScreen = Transform{{1, 0}, {0, -1}, {0, _size.y}} * toWorld;
    for (size_t run = 0; run < mesh.runs.size(); ++run)
    {
        const std::span<const int> indices = mesh.IndicesOf(run);
        if (indices.empty())
            continue;
        const auto [lowest, highest] = std::ranges::minmax(indices);
        Batch& batch = BatchFor(mesh.runs[run].texture, scissor);

        // With 10 points in the batch and a lowest index of 4, the shift is 6, so vertex 4 becomes
        // point 10.
        const int shift = static_cast<int>(batch.pointCount) - lowest;
        for (const int index : indices)
            _indices.push_back(index + shift);
        for (const Vertex& vertex : std::span(mesh.vertices).subspan(lowest, highest - lowest + 1))
            _points.push_back({toScreen.Apply(vertex.position), Premultiplied(vertex.color, alpha), vertex.uv});

        batch.pointCount = _points.size() - batch.firstPoint;
        batch.indexCount = _indices.size() - batch.firstIndex;
    }
}

DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& scissor)
{
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().scissor != scissor)
        _batches.push_back(
            {.texture = texture, .scissor = scissor, .firstPoint = _points.size(), .firstIndex = _indices.size()});
    return _batches.back();
}

} // namespace pelmora
