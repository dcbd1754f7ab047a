#pragma once

namespace pelmora
{

enum class ImageComplexity
{
    supereasy,
    easy,
    midi,
    hard
};

enum class PictureSource
{
    Library,
    UserCreated,
    Daily
};

/// How hard a picture is and where it comes from.
struct PictureInfo
{
    ImageComplexity complexity = ImageComplexity::supereasy;
    PictureSource source = PictureSource::Library;
};

} // namespace pelmora
