/*
 * Makes decorations under a given parent: two particle bursts described wholly by their settings,
 * and a still fan of rays. Each is returned, so that the caller can play or place it.
 */
#include "ui/kit/Celebration.h"

#include "ui/kit/Pieces.h"

namespace pelmora::kit
{

Particles& Confetti(Node& parent, std::string name)
{
    // The colours are the light values of their tones, fixed here, so the confetti does not follow
    // the theme.
    ParticleSettings settings{
        .sprites = {Sprite::Rounded(5)},
        .colors = {Tone::Gold.light, Tone::Accent.light, Tone::Heart.light, Tone::Success.light, Tone::Sky.light},
        .burst = 90,
        .startRadius = 60,
        .lifetime = {1.8f, 3},
        .size = {14, 22},
        .aspect = 1.9f,
        .speed = {500, 1900},
        .direction = {15, 165},
        .spin = {-420, 420},
        .gravity = {0, -1000},
        .drag = 0.85f,
    };
    return parent.AddChild<Particles>(std::move(name), std::move(settings));
}

Particles& Sparkles(Node& parent, std::string name, Color color, float reach)
{
    // Radius, size and speed are multiples of reach, so a burst keeps its proportions: a reach of
    // 160 gives a start radius of 56 and speeds from 192 to 416.
    ParticleSettings settings{
        .sprites = {Sprite::Art("sparkle"), Sprite::Art("sparkle"), Sprite::Pill()},
        .colors = {color, color, Color::White()},
        .burst = 16,
        .startRadius = reach * 0.35f,
        .lifetime = {0.45f, 0.8f},
        .size = {reach * 0.12f, reach * 0.3f},
        .speed = {reach * 1.2f, reach * 2.6f},
        .spin = {-200, 200},
        .drag = 0.95f,
        .endScale = 0.2f,
    };
    return parent.AddChild<Particles>(std::move(name), std::move(settings));
}

Node& Rays(Node& parent, float diameter, ThemedColor tone)
{
    constexpr int Count = 12;
    Node& rays = parent.AddChild("Rays").Place(Anchor::Center, {diameter, diameter});
    for (int i = 0; i < Count; ++i)
    {
        Image& ray = Shape(rays, "Ray", {}, tone);
        // Each ray is a shape filled for 0.5/12 of a turn, or 15 degrees. As the rays stand 30
        // degrees apart, the gaps are as wide as the rays.
        ray.SetFillMethod(Image::FillMethod::Clockwise).SetFillAmount(0.5f / Count);
        ray.GetNode().SetRotation(360.0f * i / Count);
    }
    return rays;
}

} // namespace pelmora::kit
