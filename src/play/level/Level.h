#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "play/level/Zone.h"

namespace pelmora
{

/// What a level file holds: two versions of one picture and the places where they differ.
/// The order of the zones is their identity; progress is recorded by it.
class Level : public Object
{
public:
    static constexpr std::string_view ClassName = "Level";
    /// Of each picture, in pixels and in field units.
    static constexpr Vec2 Resolution{1425, 951};

    const std::string& Key() const { return _key; }
    /// The author's modification stamp, which the game only carries along.
    const std::string& Modified() const { return _modified; }
    /// None is null.
    const std::vector<std::shared_ptr<Zone>>& Zones() const { return _zones; }

    /// Whether it has zones, all of finite numbers, and both pictures begin like images of the same sides that can
    /// be decoded.
    bool IsPlayable() const;
    /// Decodes both pictures and readies them for the renderer, on any thread, so that `InitLevel` has only to take
    /// them.
    void PreparePictures();
    /// Makes both textures, and from the next frame on has the renderer take them up ahead of their first draw: the
    /// frame that brings a level has the field to set up. A picture that cannot be decoded leaves its texture empty.
    void InitLevel();
    const Texture& Texture1() const { return _texture1; }
    const Texture& Texture2() const { return _texture2; }
    /// Whether the renderer has both pictures ready to draw. A picture that could not be decoded has nothing to
    /// upload.
    bool ArePicturesUploaded() const;

    /// Releases everything but the modification stamp.
    void Dispose();

    std::string ToString() const;
    void Describe(nrbf::Members& member);

private:
    Routine UploadAhead();

    Bytes _imageBytes1;
    Bytes _imageBytes2;
    std::vector<std::shared_ptr<Zone>> _zones;
    std::string _key;
    std::string _modified;

    bool _picturesPrepared = false;
    std::optional<TexturePixels> _pixels1;
    std::optional<TexturePixels> _pixels2;
    Texture _texture1;
    Texture _texture2;
    RoutineHandle _asking;
};

} // namespace pelmora
