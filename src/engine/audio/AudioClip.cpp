/*
 * Loads a sound's compressed bytes and opens a decoder on them once, just to measure the length;
 * each voice later opens its own.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisStream.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace pelmora
{
namespace
{

// Having no file and failing to read it both end as no bytes, which decode to length zero, the one
// case that the loader checks.
Bytes ReadOrNothing(const std::filesystem::path& file)
{
    try
    {
        return Files::Read(file).value_or(Bytes());
    }
    catch (const std::system_error&)
    {
        return {};
    }
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    auto clip = std::make_shared<AudioClip>(file.stem().string(), ReadOrNothing(Paths::Assets() / file));
    if (clip->Length() == 0)
        Log::Warning("The sound {} is missing or damaged", file.string());
    return clip;
}

// The length is measured from the member, as the argument is already moved from; the bytes must
// therefore stay declared before it.
AudioClip::AudioClip(std::string name, Bytes encoded)
    : _name(std::move(name)), _encoded(std::move(encoded)), _length(static_cast<float>(VorbisStream(_encoded).Length()))
{}

} // namespace pelmora
