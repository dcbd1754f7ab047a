/*
 * Builds the mesh of a sprite, and cuts it down when the fill is partial. `AddSprite` makes plain
 * shapes from geometry and shadows from a corner raster; other sprites go through `Rasterise`,
 * which must run before the size of `_raster` is read. Clipping works on the finished mesh, so it
 * needs to know nothing of the sprite's kind. `_raster` and the flags about seen pixels outlive a
 * build, and decide what the next one may keep or wait for.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/render/geometry/MeshClip.h"
#include "engine/render/geometry/RoundedRect.h"
#include "engine/render/raster/SpriteRasters.h"

#include <numbers>

namespace pelmora
{
namespace
{

using FillMethod = Image::FillMethod;

void AddShadow(Mesh& mesh, const Rect& rect, float radius, float blur)
{
    const Rect outer = rect.Inset(Insets::All(-blur));
    const float corner = std::max(RoundedRect(rect, radius).Radius(), blur) + blur;
    const Vec2 slice{std::min(corner, outer.width / 2), std::min(corner, outer.height / 2)};
    mesh.Begin(SpriteRasters::ShadowCorner(blur / corner));
    // The coordinates run up from 0 and back, so one raster is mirrored into four corners. On a
    // small rectangle both sides stop early at the same texel: with `outer` 60 wide and `corner`
    // 40, the slice is 30 and the coordinate 0.75.
    mesh.AddSlices({outer.Min(), outer.Min() + slice, outer.Max() - slice, outer.Max()},
                   {Vec2{}, slice / corner, slice / corner, Vec2{}});
}

void AddStraightFill(const Mesh& whole, const MeshTarget& target, FillMethod method, float amount, Mesh& result)
{
    const int axis = method == FillMethod::FromLeft || method == FillMethod::FromRight ? 0 : 1;
    const bool rising = method == FillMethod::FromLeft || method == FillMethod::FromBottom;
    Vec2 end;
    Vec2 inward;
    end[axis] = rising ? amount : 1 - amount;
    inward[axis] = rising ? -1 : 1;
    MeshClip::Keep(whole, std::array{HalfPlane::Through(target.rect.PointAt(end), inward)}, target.Pixel(), result);
}

/// A sector may be concave, so it is cut as two halves that meet along its middle.
void AddSectorFill(const Mesh& whole, const MeshTarget& target, bool clockwise, float amount, Mesh& result)
{
    const auto sideAfter = [&](float turns, float sign) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 onward{clockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle)};
        return std::array{HalfPlane::Through(target.rect.Center(), onward * sign)};
    };
    for (const float sign : {1.0f, -1.0f})
    {
        Mesh half;
        // The first pass keeps the start up to the middle, the second the middle up to the end; at
        // 0.75 each spans 135 degrees. The middle cut is hard, as two faded edges would leave a
        // seam.
        MeshClip::Keep(whole, sideAfter(amount / 2, -sign), 0, half);
        MeshClip::Keep(half, sideAfter(sign > 0 ? 0 : amount, sign), target.Pixel(), result);
    }
}

} // namespace

Image::Image(Sprite sprite, Color color) : Graphic(color), _sprite(std::move(sprite))
{
    SpriteRasters::Prepare(_sprite);
}

Image& Image::SetSprite(Sprite sprite)
{
    if (sprite != _sprite)
    {
        _sprite = std::move(sprite);
        SpriteRasters::Prepare(_sprite);
        // While the size is changing, `Rasterise` may keep the raster it has, which would go on
        // showing the old sprite.
        _raster = {};
        MarkMeshDirty();
    }
    return *this;
}

Image& Image::SetFillMethod(FillMethod method)
{
    _fillMethod = method;
    MarkMeshDirty();
    return *this;
}

Image& Image::SetFillAmount(float amount)
{
    // A NaN is unequal to itself, so if it were stored, the next call would mark the mesh dirty
    // whatever it set.
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (std::exchange(_fillAmount, amount) != amount)
        MarkMeshDirty();
    return *this;
}

Rect Image::Reach() const
{
    // This must match how far `AddShadow` grows the rectangle.
    const float beyond = _sprite.GetKind() == Sprite::Kind::Shadow ? _sprite.EdgeWidth() : 0;
    return GetNode().LocalRect().Inset(Insets::All(-beyond));
}

void Image::BuildMesh(Mesh& mesh, const MeshTarget& target)
{
    if (target.rect.IsEmpty() || _fillAmount <= 0)
        return;
    if (_fillAmount >= 1)
        return AddSprite(mesh, target);

    Mesh whole;
    AddSprite(whole, target);
    // `Prepare` takes the grid point from the mesh that is drawn, so it has to be carried over
    // from the uncut one.
    mesh.gridPoint = whole.gridPoint;
    if (_fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::CounterClockwise)
        AddSectorFill(whole, target, _fillMethod == FillMethod::Clockwise, _fillAmount, mesh);
    else
        AddStraightFill(whole, target, _fillMethod, _fillAmount, mesh);
}

void Image::AddSprite(Mesh& mesh, const MeshTarget& target)
{
    switch (_sprite.GetKind())
    {
    case Sprite::Kind::Rectangle:
    case Sprite::Kind::Rounded:
        mesh.Begin();
        return target.AddBox(mesh, target.rect, _sprite.Radius());
    case Sprite::Kind::Outline:
        mesh.Begin();
        return RoundedRect(target.rect, _sprite.Radius()).AddOutline(mesh, _sprite.EdgeWidth(), target.Pixel());
    case Sprite::Kind::Shadow:
        return AddShadow(mesh, target.rect, _sprite.Radius(), _sprite.EdgeWidth());
    default:
        if (SpriteRasters::NaturalSize(_sprite).x > 0)
            _sprite.Borders() ? AddSliced(mesh, target) : AddFitted(mesh, target);
    }
}

void Image::AddFitted(Mesh& mesh, const MeshTarget& target)
{
    const Vec2 natural = SpriteRasters::NaturalSize(_sprite);
    const Vec2 size = natural * std::min(target.rect.width / natural.x, target.rect.height / natural.y);
    Rasterise(size, target);

    const Vec2 content = SpriteRasters::ContentSize(_sprite, _raster);
    const Vec2 error = size * target.scale - content;
    // A raster less than a pixel off is drawn with one texel to a pixel: if 150.3 pixels are
    // wanted and it has 150, it shows at 150. During a size change it is stretched to the exact
    // size, so that it grows evenly.
    const bool sharp = target.settled && std::max(std::abs(error.x), std::abs(error.y)) < 1;
    const Vec2 texel =
        sharp ? Vec2{1 / target.scale.x, 1 / target.scale.y} : Vec2{size.x / content.x, size.y / content.y};
    const Vec2 half = Vec2{_raster.Width() * texel.x, _raster.Height() * texel.y} / 2;

    mesh.Begin(_raster);
    mesh.AddQuad(Rect::Between(target.rect.Center() - half, target.rect.Center() + half));
    if (sharp)
        mesh.gridPoint = target.rect.Center() - half;
}

void Image::AddSliced(Mesh& mesh, const MeshTarget& target)
{
    const Insets borders = *_sprite.Borders();
    const Vec2 size = borders == Insets{} ? target.rect.Size() : SpriteRasters::NaturalSize(_sprite);
    Rasterise(size, target);

    // Borders that are too wide for the node shrink together.
    const Vec2 room = target.rect.Size();
    // This is 1 when the borders fit. Two side borders of 60 in a node 90 wide give 90 / 120 =
    // 0.75, so each becomes 45. The texture coordinates are not scaled by it, so borders are
    // shrunk and not cropped.
    const float fit =
        std::min(room.x / std::max(borders.Total().x, room.x), room.y / std::max(borders.Total().y, room.y));
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    mesh.Begin(_raster);
    mesh.AddSlices(
        {target.rect.Min(), target.rect.Min() + low * fit, target.rect.Max() - high * fit, target.rect.Max()},
        {Vec2{0, 1}, Vec2{low.x / size.x, 1 - low.y / size.y}, Vec2{1 - high.x / size.x, high.y / size.y}, Vec2{1, 0}});
}

void Image::Rasterise(Vec2 size, const MeshTarget& target)
{
    // Pixels that were in the last mesh, or that a renderer has taken up since they came, have been seen.
    _shown = _shown || _builtWithPixels || (_raster.IsUploaded() && !SpriteRasters::IsComing(_raster));
    const Vec2 content = SpriteRasters::ContentSize(_sprite, _raster);
    const float last = std::min(content.x / size.x, content.y / size.y);
    // During a size change, a raster with 2 pixels for a unit is kept up to a wanted 2.5. At 2.6 a
    // new one is made: at the canvas scale if that is 3, but at 3.25 if that is 2.
    if (const float scale = target.RasterScale(last); scale != last || target.settled)
    {
        using enum SpriteRasters::Arrival;
        _raster = SpriteRasters::Get(_sprite, size * scale, _shown ? AtOnce : MayWait);
    }
    _builtWithPixels = _raster && !SpriteRasters::IsComing(_raster);
}

} // namespace pelmora
