/*
 * Draws a texture as a box cut to the node, with its grey copy laid over it when some grey is
 * asked for. The setters mark the mesh dirty only on a real change, and `BuildMesh` then sends
 * each layer through `AddLayer`, which fits and crops both alike.
 */
#include "engine/canvas/graphics/RawImage.h"

namespace pelmora
{

RawImage::RawImage(Fit fit, float cornerRadius) : _fit(fit), _cornerRadius(cornerRadius) {}

RawImage& RawImage::SetTexture(Texture texture)
{
    if (texture != _texture)
    {
        _texture = std::move(texture);
        MarkMeshDirty();
    }
    return *this;
}

RawImage& RawImage::SetCornerRadius(float radius)
{
    if (std::exchange(_cornerRadius, radius) != radius)
        MarkMeshDirty();
    return *this;
}

RawImage& RawImage::SetGrayscale(float amount)
{
    if (std::exchange(_grayscale, amount) != amount)
        MarkMeshDirty();
    return *this;
}

void RawImage::BuildMesh(Mesh& mesh, const MeshTarget& target)
{
    if (!_texture || target.rect.IsEmpty())
        return;
    // At 0.3 the coloured layer is drawn whole and the grey one over it at alpha 0.3. From 1 on
    // the grey would cover it, so it is left out.
    if (_grayscale < 1)
        AddLayer(mesh, target, _texture, 1);
    if (_grayscale > 0)
        AddLayer(mesh, target, _texture.Grayscale(), Clamp01(_grayscale));
}

void RawImage::AddLayer(Mesh& mesh, const MeshTarget& target, const Texture& texture, float alpha) const
{
    Vec2 size = target.rect.Size();
    if (_fit != Fit::Stretch)
    {
        const Vec2 pixels{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
        // A 200x100 texture in a 100x100 node has the ratios 0.5 and 1: `Contain` gives 100x50,
        // `Cover` 200x100, cropped below.
        const auto [contain, cover] = std::minmax({size.x / pixels.x, size.y / pixels.y});
        size = pixels * (_fit == Fit::Cover ? cover : contain);
    }
    const Rect picture = Rect::Between(target.rect.Center() - size / 2, target.rect.Center() + size / 2);

    const int first = mesh.VertexCount();
    mesh.Begin(texture);
    target.AddBox(mesh, picture.Intersection(target.rect), _cornerRadius);
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first))
    {
        // Measured against the whole picture, not the cropped box, so that cropping does not
        // squeeze the texture. v runs against y.
        vertex.uv = {Clamp01((vertex.position.x - picture.x) / size.x),
                     Clamp01(1 - (vertex.position.y - picture.y) / size.y)};
        vertex.color.a *= alpha;
    }
}

} // namespace pelmora
