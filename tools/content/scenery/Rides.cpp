/*
 * Paints fairground pieces from simple shapes, back to front, so that later shapes cover the ends
 * of earlier ones. Carousel and HelterSkelter hold a placement from Stage::At until they return
 * and draw in local units, with the foot at y 0 and negative y upwards; Boardwalk and CarouselDeck
 * work in picture coordinates. Sky should run first, as it sets the darkness that picks the ink of
 * the tower's doorway.
 */
#include "scenery/Rides.h"

#include "scenery/Ornaments.h"

namespace pelmora::sample
{

void Carousel(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-250, -470, 250, -150});
    const Ink paint = stage.OneOf({0xE8484A, 0x3FA7E8, 0x9B5BD0, 0x2FB58F});
    stage.Oval({}, 270, 26, Shadow);
    stage.Oval({0, -16}, 250, 36, Shaded(0x8A5A3C));
    stage.Oval({0, -30}, 250, 36, Shaded(Cream.Darker(0.1)));
    stage.Box({-26, -330, 26, -40}, Shaded(Gold));
    for (double x : {-200.0, -100.0, 100.0, 200.0})
        stage.Line({{x, -40}, {x, -320}}, 8, Gold);
    stage.Line({{-235, -40}, {-235, -310}}, 6, Gold.Darker(0.15));
    stage.Line({{235, -40}, {235, -310}}, 6, Gold.Darker(0.15));
    // The canopy: a cone of stripes over a scalloped valance.
    const Ink trim = stage.MayRecolour({0, -300}, 40, paint);
    // Each stripe is half a unit wider than the step of 52, so neighbours overlap and show no
    // seam: the first ends at -207.5, the second starts at -208.
    for (int i = 0; i < 10; ++i)
    {
        const double left = -260 + i * 52.0, right = left + 52.5;
        stage.Polygon({{0, -450}, {left, -330}, {right, -330}}, Shaded(i % 2 ? Cream : paint));
    }
    // The parity is the reverse of the stripes', so a cream scallop hangs under each painted
    // stripe.
    for (int i = 0; i < 10; ++i)
        stage.Disc({-234 + i * 52.0, -326}, 26, i % 2 ? trim : Cream);
    stage.Box({-262, -346, 262, -322}, Shaded(paint.Darker(0.2)), 6);
    for (int i = 0; i < 11; ++i)
        stage.Disc({-250 + i * 50.0, -334}, 6, Lamplight);
    Pennant(stage, {0, -452}, 1.1);
    const auto top = stage.MayVanish({0, -395}, 30);
    stage.Star({0, -395}, 26, Gold);
}

Area CarouselDeck(Point at, double scale)
{
    // Mirroring must not swap left and right, so only the size counts: `at` {700, 600} with scale
    // -0.5 gives x 605 to 795 and y 583 to 587.
    const double size = std::abs(scale);
    return {at.x - 190 * size, at.y - 34 * size, at.x + 190 * size, at.y - 26 * size};
}

void HelterSkelter(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-120, -560, 150, 4});
    const Ink paint = stage.OneOf({0xF0525A, 0x3FA7E8, 0xFF8A3D});
    stage.Oval({20, 0}, 160, 16, Shadow);
    stage.Polygon({{-70, 0}, {-46, -470}, {46, -470}, {70, 0}}, Shaded(Cream));
    for (int i = 0; i < 6; ++i)
    {
        const double y = -60 - i * 70.0, w = 74 - i * 4.0;
        stage.Polygon({{-w, y + 40}, {w + 30, y - 10}, {w + 30, y - 34}, {-w, y + 16}}, Shaded(i % 2 ? Gold : paint));
    }
    // Painted after the slide, whose lowest band would otherwise cross the doorway.
    stage.Arch({-26, -90, 26, 0}, stage.IsDark() ? Lamplight : Ink(0x3A2A48));
    stage.Polygon({{-70, -470}, {0, -560}, {70, -470}}, Shaded(stage.MayRecolour({0, -500}, 40, paint)));
    Pennant(stage, {0, -560}, 1);
    stage.Box({60, -20, 150, 4}, Shaded(Gold), 8);
}

void Boardwalk(Stage& stage, double top, double bottom)
{
    stage.Box({-10, top, PictureWidth + 10, bottom}, {0xB98052, 0x8A5A3C});
    for (double y = top + 18; y < bottom; y += 26)
        stage.Line({{-10, y}, {PictureWidth + 10, y}}, 2, DarkWood.Alpha(0.35));
    stage.Box({-10, top - 10, PictureWidth + 10, top + 4}, Shaded(Wood.Lighter(0.2)), 3);
    for (double x = 40; x < PictureWidth; x += 220)
        stage.Box({x, top - 60, x + 12, top}, DarkWood, 3);
    // Covers the tops of the posts, so it comes after them.
    stage.Box({-10, top - 66, PictureWidth + 10, top - 54}, Shaded(Wood.Lighter(0.1)), 4);
}

} // namespace pelmora::sample
