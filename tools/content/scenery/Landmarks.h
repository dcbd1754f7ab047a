#pragma once

#include "pictures/Stage.h"

#include <algorithm>

namespace pelmora::sample
{

/// Which of three arrangements of its landmarks a layout takes, by the visit, so that a place seen three times in a
/// few weeks never shows one layout alike twice. The second is mirrored on the picture's middle.
struct Arrangement
{
    int variant;
    bool mirrored;
    double X(double x) const { return mirrored ? PictureWidth - x : x; }
    double Facing(double scale) const { return mirrored ? -scale : scale; }
    Area Span(double left, double top, double right, double bottom) const
    {
        return {std::min(X(left), X(right)), top, std::max(X(left), X(right)), bottom};
    }
    /// The one of three choices that goes with this arrangement.
    template <class T>
    T Pick(T first, T second, T third) const
    {
        return variant == 0 ? first : variant == 1 ? second : third;
    }
};

/// The picture as a whole may be seen in a mirror, which this undoes, so that only the second arrangement faces the
/// other way.
inline Arrangement ArrangementOf(const Stage& stage)
{
    const int variant = stage.Round() % 3;
    return {variant, (variant == 1) != (stage.InPicture(Point{}).x > 0)};
}

// Landmarks that a place's layouts are built around. Each stands with the middle of its foot on `at`; a negative
// scale mirrors it.

/// A band of water with stone banks across the picture from `top` to `bottom`. Answers the part to swim in.
Area Moat(Stage& stage, double top, double bottom);
/// A lowered bridge of planks from a gate at `at` down to `landing`, with its chains.
void Drawbridge(Stage& stage, Point at, Point landing, double width);
/// A cloth banner hanging from `hook`.
void Banner(Stage& stage, Point hook, double scale);
/// An arched window in a stone wall, with the sky and far hills beyond.
void ArchedWindow(Stage& stage, Area area);
void GiantFlower(Stage& stage, Point at, double scale, Ink petals);
/// The foot of a great tree with a door and a window in it and roots spreading from it.
void RootHouse(Stage& stage, Point at, double scale);
/// Modules and solar wings that float in the sky.
void SpaceStation(Stage& stage, Point centre, double scale);
void Well(Stage& stage, Point at, double scale);
void Nest(Stage& stage, Point at, double scale);
/// A wooden pier on posts from `left` to `right` whose deck is at `deck`; the water shows under it.
void Pier(Stage& stage, double left, double right, double deck);
/// A dead tree standing in a swamp.
void Snag(Stage& stage, Point at, double scale);

} // namespace pelmora::sample
