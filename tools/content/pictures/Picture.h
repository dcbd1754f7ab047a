#pragma once

#include "pictures/Recipe.h"
#include "pictures/Stage.h"

namespace pelmora::sample
{

/// The backdrop of a recipe as painted through a viewport, and the props that go in front of it.
struct Picture
{
    Raster backdrop;
    std::vector<Prop> props;
    std::vector<Detail> details;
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
