/*
 * Builds the emblem from back to front: two faint halos, the pictures, the glass, then the
 * sparkles. The returned glass is the node to hand to the sweep, and both functions use the same
 * rest position, so a sweep that begins at 0 rounds starts without a jump.
 */
#include "ui/kit/Emblem.h"

#include "ui/kit/Pieces.h"

#include <cmath>
#include <numbers>

namespace pelmora::kit
{

namespace
{

/// At rest the lens is on the sun, which the other picture lacks.
constexpr Vec2 GlassAtRest{119, 14};
constexpr Vec2 GlassSweep{-130, 60};

struct Sparkle
{
    Vec2 position;
    float size;
    ThemedColor tone;
};

constexpr Sparkle Sparkles[] = {{{-340, 300}, 92, Tone::Gold},
                                {{-238, 392}, 44, Tone::White},
                                {{410, -130}, 60, Tone::White},
                                {{-430, -250}, 38, Tone::White}};

void AddHalo(Node& logo, float size, float alpha)
{
    logo.AddChild<Image>("Halo", Sprite::Pill(), Color::White().WithAlpha(alpha))
        .GetNode()
        .Place(Anchor::Center, {size, size});
}

} // namespace

Node& Emblem(Node& parent)
{
    AddHalo(parent, 1500, 0.04f);
    AddHalo(parent, 980, 0.07f);
    Picture(parent, "Pictures", Sprite::Art("logo_pictures"), {840, 784});
    Node& glass = Picture(parent, "Glass", Sprite::Art("logo_glass"), {420, 420}).GetNode().SetPosition(GlassAtRest);
    // Gold and White are the same in both themes, so the light colour is enough here.
    for (const auto& [position, size, tone] : Sparkles)
        parent.AddChild<Image>("Sparkle", Sprite::Art("sparkle"), tone.light)
            .GetNode()
            .Place(Anchor::Center, {size, size}, position);
    return glass;
}

void SweepGlass(Node& glass, float rounds)
{
    const float angle = 2 * std::numbers::pi_v<float> * rounds;
    // At 0 rounds the factor is {0, 0}; at 0.25 it is {1, 1}, which puts the glass at {-11, 74};
    // at 0.5 it is {2, 0}, which gives {-141, 14}, the far end of the ellipse.
    glass.SetPosition(GlassAtRest + GlassSweep * Vec2{1 - std::cos(angle), std::sin(angle)});
}

} // namespace pelmora::kit
