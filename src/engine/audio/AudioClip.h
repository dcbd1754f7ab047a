#pragma once

#include "engine/core/Types.h"

#include <filesystem>
#include <memory>

namespace pelmora
{

/// A sound or a piece of music in Ogg Vorbis. It stays compressed in memory and is decoded while it plays.
class AudioClip
{
public:
    /// `file` is absolute or lies under the assets, as "sounds/click.ogg" does. A file that is missing or damaged is
    /// logged and gives a clip of no length.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    AudioClip(std::string name, Bytes encoded);

    /// The file's name without its extension.
    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }
    ByteView Encoded() const { return _encoded; }

private:
    std::string _name;
    Bytes _encoded;
    float _length = 0;
};

} // namespace pelmora
