#pragma once

#include "engine/render/Sprite.h"

/// Rasterises sprites, and keeps the most recently used rasters up to a budget. What is slow to paint the first time
/// in a run, emoji and art, is painted on a worker, and so is what is new to the screen: its raster comes clear and is
/// filled in a later frame.
namespace pelmora::SpriteRasters
{

/// The clear pixels around a sprite that is not sliced, which keep its edge smooth when it is turned.
constexpr int Margin = 1;

/// Whether a raster may come clear and be filled in a later frame.
enum class Arrival
{
    /// For what has shown its pixels already, which must not go blank in a new size.
    AtOnce,
    /// For what has not.
    MayWait,
};

/// The sprite stretched to about that many pixels. Very large ones come out smaller. Art, icons and emoji that were
/// not painted in this run come clear and are filled later in either case.
Texture Get(const Sprite& sprite, Vec2 pixels, Arrival arrival = Arrival::AtOnce);

/// Starts the slow part of the sprite's first raster now, ahead of its first drawing.
void Prepare(const Sprite& sprite);

/// Whether the raster is still clear, waiting for its pixels.
bool IsComing(const Texture& raster);

/// Paints here, at once, every raster that is still clear: for a frame that must show all.
void FinishLater();

/// The pixels that the sprite itself takes in a raster from `Get`.
Vec2 ContentSize(const Sprite& sprite, const Texture& raster);

/// The size of art or a texture; a square for the rest. 0 for what is missing.
Vec2 NaturalSize(const Sprite& sprite);

/// The top left corner of a shadow, from its faintest to the centre of its curve. `softness` is the part of that way
/// which lies outside the shape, at most a half.
Texture ShadowCorner(float softness);

} // namespace pelmora::SpriteRasters
