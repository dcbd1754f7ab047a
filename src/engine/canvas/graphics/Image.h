#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"

namespace pelmora
{

/// Shows a sprite, tinted by its colour; wholly, or filled in part.
class Image : public Graphic
{
public:
    enum class FillMethod
    {
        FromLeft,
        FromRight,
        FromBottom,
        FromTop,
        /// From twelve o'clock.
        Clockwise,
        CounterClockwise
    };

    explicit Image(Sprite sprite = {}, Color color = Color::White());

    const Sprite& GetSprite() const { return _sprite; }
    Image& SetSprite(Sprite sprite);

    Image& SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    Image& SetFillAmount(float amount);

protected:
    void BuildMesh(Mesh& mesh, const MeshTarget& target) override;
    Rect Reach() const override;

private:
    void AddSprite(Mesh& mesh, const MeshTarget& target);
    void AddFitted(Mesh& mesh, const MeshTarget& target);
    void AddSliced(Mesh& mesh, const MeshTarget& target);
    /// Has `_raster` show the sprite at a size in units.
    void Rasterise(Vec2 size, const MeshTarget& target);

    Sprite _sprite;
    Texture _raster;
    /// Until it has shown pixels, its rasters may come later; after that, a new sprite or size must not leave it blank.
    bool _shown = false;
    bool _builtWithPixels = false;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
};

} // namespace pelmora
