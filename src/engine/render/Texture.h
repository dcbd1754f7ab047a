#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace pelmora
{

/// Pixels made ready for the renderer on any thread, since that is the costly part of a texture's first draw:
/// premultiplied and, for a picture that may be shown at any size, with the smaller copies that it is sampled from
/// when shown small, each half the size of the one before, down to one pixel.
struct TexturePixels
{
    static TexturePixels Of(Bitmap straight, bool mipmapped = true);
    static TexturePixels OfPremultiplied(Bitmap premultiplied, bool mipmapped = true);

    Bitmap full;
    std::vector<Bitmap> smaller;
};

/// A handle of pixels that can be drawn. Copies stand for the same texture, which lives until the last of them goes
/// or `Destroy` is called on any; after that all read as empty, and an image that shows it draws nothing.
class Texture
{
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap, std::string name = {});
    explicit Texture(TexturePixels prepared, std::string name = {});
    /// From pixels that are premultiplied and made for the size at which they are shown.
    static Texture FromRaster(Bitmap premultiplied);

    explicit operator bool() const;
    bool operator==(const Texture&) const = default;

    /// 0 when empty.
    int Width() const;
    int Height() const;
    std::string Name() const;
    void SetName(std::string name) const;
    /// Whether enlarging blends between pixels, as it does by default. Set it before the texture is first drawn.
    void SetSmooth(bool smooth) const;
    /// Has the renderer take it up ahead of its first use, over the next frames that it draws, so that a frame that
    /// shows several new textures does not pay for all of them.
    void UploadAhead() const;
    /// Whether a renderer has it ready to draw.
    bool IsUploaded() const;

    /// A copy of the pixels; empty when the texture is.
    Bitmap ReadPixels() const;
    /// Replaces the pixels, and the size with them, for every handle. An empty texture stays empty.
    void SetPixels(Bitmap bitmap) const;
    /// The same with pixels as `FromRaster` takes them.
    void SetRaster(Bitmap premultiplied) const;
    void Destroy() const;

    /// A grey version, made on first use and kept with this one.
    Texture Grayscale() const;

    struct Data;

private:
    friend class GpuTextures;

    std::shared_ptr<Data> _data;
};

} // namespace pelmora
