/*
 * Sets up a recipe's place once, as a painted backdrop with its props kept apart, and paints the
 * props only onto a copy, so that one Picture can serve for several finished rasters.
 */
#include "pictures/Picture.h"

namespace pelmora::sample
{

Picture::Picture(const Recipe& recipe, int width, int height, Viewport view, std::set<size_t> changedDetails,
                 const std::vector<Area>& windows)
    : backdrop(width, height), viewport(view)
{
    Stage stage(backdrop, viewport, recipe.seed, recipe.visit, std::move(changedDetails));
    const auto clipped = stage.Inside(windows.empty() ? std::vector{WholePicture.Grown(PictureWidth)} : windows);
    const auto facing = stage.Chance(0.5) ? stage.At({PictureWidth, 0}, -1) : stage.At({0, 0});
    SetUp(recipe.place, stage);
    props = stage.Props();
    details = stage.Details();
    light = stage.Light();
}

Raster Picture::Finished() const
{
    Raster finished = backdrop;
    Brush brush(finished, viewport);
    brush.SetLight(light);
    for (const Prop& prop : props)
        prop.Paint(brush);
    return finished;
}

Raster DrawPicture(const Recipe& recipe, int width, int height)
{
    // The larger ratio fills both sides. A target twice as wide and three times as high as the
    // picture gets zoom 3, shows two thirds of the width, and loses a sixth at either side.
    const double zoom = std::max(width / PictureWidth, height / PictureHeight);
    const Point origin = Point{PictureWidth - width / zoom, PictureHeight - height / zoom} * 0.5;
    return Picture(recipe, width, height, {origin, zoom}).Finished();
}

} // namespace pelmora::sample
