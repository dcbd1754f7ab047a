#pragma once

#include "places/Place.h"
#include "pictures/Stage.h"

namespace pelmora::sample
{

enum class Difficulty
{
    /// Five plain differences, well clear of the edges, for a hand to point at.
    Tutorial,
    Easy,
    Normal,
    /// Ten differences.
    Hard,
};

/// All that a picture depends on.
struct Recipe
{
    std::string seed;
    Place place = Place::Farm;
    Difficulty difficulty = Difficulty::Normal;
};

/// The backdrop of a recipe as painted through a viewport, and the props that go in front of it.
struct Picture
{
    Raster backdrop;
    std::vector<Prop> props;
    std::vector<Area> details;
    Ink light = White;
    Viewport viewport;

    /// With `changedDetails`, paints them changed and nothing but the `windows` around them.
    Picture(const Recipe& recipe, int width, int height, Viewport view = {}, std::set<size_t> changedDetails = {},
            const std::vector<Area>& windows = {});

    Raster Finished() const;
};

/// The picture of a recipe at any size, cropped to fill it.
Raster DrawPicture(const Recipe& recipe, int width, int height);

} // namespace pelmora::sample
