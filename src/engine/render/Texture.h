#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace pelmora
{

class Bitmap;

/// A handle of pixels that can be drawn. Copies stand for the same texture, which lives until the last of them goes
/// or `Destroy` is called on any; after that all read as empty, and an image that shows it draws nothing.
class Texture
{
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap, std::string name = {});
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

    /// A copy of the pixels; empty when the texture is.
    Bitmap ReadPixels() const;
    /// Replaces the pixels, and the size with them, for every handle. An empty texture stays empty.
    void SetPixels(Bitmap bitmap) const;
    void Destroy() const;

    /// A grey version, made on first use and kept with this one.
    Texture Grayscale() const;

    struct Data;

private:
    friend class GpuTextures;

    std::shared_ptr<Data> _data;
};

} // namespace pelmora
