#include "engine/canvas/graphics/Graphic.h"

#include "engine/render/geometry/RoundedRect.h"

namespace pelmora
{
namespace
{

/// How far a raster is stretched in mid-animation before a larger one is made.
constexpr float MaxStretch = 1.25f;

bool Near(Vec2 a, Vec2 b)
{
    return (a - b).SquaredLength() <= 1e-10f * a.SquaredLength();
}

/// The way from a point to the nearest corner of a pixel.
Vec2 ToGrid(Vec2 point)
{
    // The bias keeps a point that lies halfway from flickering between its two neighbours.
    constexpr float half = 0.51f;
    return Vec2{std::floor(point.x + half), std::floor(point.y + half)} - point;
}

} // namespace

float MeshTarget::RasterScale(float last) const
{
    const float wanted = std::max(scale.x, scale.y);
    if (settled)
        return wanted;
    if (wanted <= last * MaxStretch)
        return last;
    return wanted <= canvasScale * MaxStretch ? canvasScale : wanted * MaxStretch;
}

void MeshTarget::AddBox(Mesh& mesh, const Rect& box, float cornerRadius) const
{
    if (cornerRadius > 0 || !upright)
        return RoundedRect(box, cornerRadius).AddFill(mesh, Pixel());
    // A hairline must not fall between two rows of pixels.
    const Vec2 half = Vec2{std::max(box.width, 1 / scale.x), std::max(box.height, 1 / scale.y)} / 2;
    mesh.AddQuad(Rect::Between(box.Center() - half, box.Center() + half));
}

Graphic& Graphic::SetColor(Color color)
{
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
    return *this;
}

void Graphic::MarkMeshDirty()
{
    _meshDirty = true;
    if (IsActiveAndEnabled())
        GetNode().MarkChanged();
}

Transform Graphic::Prepare(Transform toWorld, float canvasScale, bool still)
{
    const bool first = !_target;
    MeshTarget target{GetNode().LocalRect(), toWorld.Scale(), toWorld.IsUpright(), true, canvasScale, still};
    const bool resized = first || !Near(target.scale, _target->scale) || target.rect != _target->rect;
    target.settled = still || (first ? Near(target.scale, {canvasScale, canvasScale}) : !resized);

    if (_meshDirty || resized || target.upright != _target->upright || !_target->settled || IsOutdated())
    {
        _target = target;
        Rebuild();
    }

    // What glides is left between pixels, so that it moves evenly. It is put on the grid in the frame after it stops.
    constexpr float noise = 1e-5f;
    const Vec2 moved = toWorld.origin - std::exchange(_lastOrigin, toWorld.origin);
    const bool onGrid = _mesh.gridPoint && target.upright;
    const bool gliding = onGrid && !still && !first && ToGrid(moved).SquaredLength() > noise;
    if (gliding || !target.settled)
        GetNode().MarkChanged();
    if (onGrid && !gliding)
        toWorld.origin += ToGrid(toWorld.Apply(*_mesh.gridPoint));
    return toWorld;
}

void Graphic::Rebuild()
{
    _meshDirty = false;
    _mesh.Clear();
    BuildMesh(_mesh, *_target);

    // The mesh's own colours hold its soft edges, so they are kept from the effects and multiplied in afterwards.
    std::vector<Color> own;
    own.reserve(_mesh.vertices.size());
    const Color tint = Tint();
    for (Vertex& vertex : _mesh.vertices)
        own.push_back(std::exchange(vertex.color, tint));
    for (const auto& component : GetNode().Components())
    {
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsEnabled())
            effect->ModifyMesh(_mesh.vertices);
    }
    for (size_t i = 0; i < own.size(); ++i)
        _mesh.vertices[i].color = _mesh.vertices[i].color * own[i];
}

void MeshEffect::MarkMeshDirty()
{
    if (Graphic* graphic = GetNode().Get<Graphic>())
        graphic->MarkMeshDirty();
}

} // namespace pelmora
