/*
 * Draws a veil as plain quads around one textured quad that holds the soft holes, so the raster
 * covers no more than the openings reach. `CurrentOpenings` brings the hole nodes into the veil's
 * space; `BuildMesh` stores that list, and `IsOutdated` compares a fresh one with it, so a hole
 * that moves has the mesh built again. The raster is white, and takes its colour from the tint.
 */
#include "engine/canvas/graphics/Cutout.h"

#include "engine/render/Bitmap.h"
#include "engine/render/geometry/RoundedRect.h"

namespace pelmora
{
namespace
{

/// The width of a hole's edge, in units. It is soft enough for a coarse raster.
constexpr float Softness = 24;
constexpr float TexelSize = Softness / 5;
constexpr float MaxTexels = 512;

} // namespace

Cutout::Cutout(Color color) : Graphic(color) {}

Cutout& Cutout::AddHole(Node& hole, float cornerRadius)
{
    _holes.push_back({hole, cornerRadius});
    MarkMeshDirty();
    return *this;
}

float Cutout::Opening::DistanceTo(Vec2 point) const
{
    if (cornerRadius >= 0)
        return RoundedRect(rect, cornerRadius).DistanceTo(point);
    // For an ellipse the distance is taken along the line from the centre, which is exact on the
    // axes: 150 to the right of the centre of a 200 by 100 opening, `radii` is 1.5 and the
    // distance 50.
    const Vec2 offset = point - rect.Center();
    const float radii = Vec2{2 * offset.x / rect.width, 2 * offset.y / rect.height}.Length();
    return radii > 0 ? offset.Length() * (1 - 1 / radii) : -std::min(rect.width, rect.height) / 2;
}

std::vector<Cutout::Opening> Cutout::CurrentOpenings() const
{
    const Transform toLocal = GetNode().WorldTransform().Inverse();
    std::vector<Opening> openings;
    for (const Hole& hole : _holes)
    {
        if (!hole.node || !hole.node->IsActive())
            continue;
        // Rounding on the way through world space would have a veil repainted whenever it moves with its hole.
        const Transform toVeil =
            hole.node->Parent() == &GetNode() ? hole.node->LocalTransform() : toLocal * hole.node->WorldTransform();
        const Rect rect = toVeil.Bounds(hole.node->LocalRect());
        if (!rect.IsEmpty())
            openings.push_back({rect, hole.cornerRadius * toVeil.Scale().x});
    }
    return openings;
}

void Cutout::BuildMesh(Mesh& mesh, const MeshTarget& target)
{
    _openings = CurrentOpenings();
    const Rect& veil = target.rect;
    Vec2 min = veil.Max();
    Vec2 max = veil.Min();
    for (const Opening& opening : _openings)
    {
        // The fade ends half of `Softness` outside an opening, so with this margin the textured
        // quad is fully covered where it meets the plain ones.
        const Rect reach = opening.rect.Inset(Insets::All(-Softness));
        min = {std::min(min.x, reach.x), std::min(min.y, reach.y)};
        max = {std::max(max.x, reach.Max().x), std::max(max.y, reach.Max().y)};
    }
    const Rect open = Rect::Between(min, max).Intersection(veil);

    mesh.Begin();
    if (open.IsEmpty())
        return mesh.AddQuad(veil);
    mesh.AddQuad(Rect::Between(veil.Min(), {veil.Max().x, open.y}));
    mesh.AddQuad(Rect::Between({veil.x, open.Max().y}, veil.Max()));
    mesh.AddQuad(Rect::Between({veil.x, open.y}, {open.x, open.Max().y}));
    mesh.AddQuad(Rect::Between({open.Max().x, open.y}, {veil.Max().x, open.Max().y}));
    mesh.Begin(PaintOpenings(open));
    mesh.AddQuad(open);
}

Texture Cutout::PaintOpenings(const Rect& area) const
{
    const auto texels = [](float length) {
        // The cap comes before the cast, so a huge length can't overflow the integer. 100 units
        // take 21 texels; beyond about 2458 units, 512 texels are stretched.
        return static_cast<int>(std::min(std::ceil(length / TexelSize), MaxTexels));
    };
    Bitmap bitmap(texels(area.width), texels(area.height));
    for (int y = 0; y < bitmap.Height(); ++y)
    {
        for (int x = 0; x < bitmap.Width(); ++x)
        {
            const Vec2 point = area.PointAt({(x + 0.5f) / bitmap.Width(), 1 - (y + 0.5f) / bitmap.Height()});
            float cover = 1;
            // Covers are multiplied, so overlapping holes merge into one.
            for (const Opening& opening : _openings)
                cover *= Clamp01(0.5f + opening.DistanceTo(point) / Softness);
            const std::uint8_t level = Color::ToByte(cover * cover * (3 - 2 * cover));
            bitmap.At(x, y) = {level, level, level, level};
        }
    }
    return Texture::FromRaster(std::move(bitmap));
}

} // namespace pelmora
