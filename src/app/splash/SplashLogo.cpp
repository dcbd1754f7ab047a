#include "app/splash/SplashLogo.h"

#include "engine/core/Time.h"
#include "ui/kit/Pieces.h"

#include <numbers>

namespace pelmora
{

namespace
{

using namespace kit;

/// At rest the lens is on the sun, which the other picture lacks.
constexpr Vec2 GlassAtRest{119, 14};
constexpr Vec2 GlassSweep{-130, 60};
constexpr float LoopSeconds = 2.4f;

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

void SplashLogo::OnCreated()
{
    Node& logo = GetNode();
    AddHalo(logo, 1500, 0.04f);
    AddHalo(logo, 980, 0.07f);
    Picture(logo, "Pictures", Sprite::Art("logo_pictures"), {840, 784});
    _glass = Picture(logo, "Glass", Sprite::Art("logo_glass"), {420, 420}).GetNode();

    for (const auto& [position, size, tone] : Sparkles)
    {
        Image& sparkle = logo.AddChild<Image>("Sparkle", Sprite::Art("sparkle"), tone.light);
        _sparkles.push_back(sparkle.GetNode().Place(Anchor::Center, {size, size}, position));
    }

    // The name is the same in every language. Its "o" is the gold ring that marks a difference.
    Label& name = logo.AddChild<Label>("Name", "", Type::Display.Sized(196).style, Color::White());
    name.SetRichText("Pelm<color=#FFC700>o</color>ra").GetNode().Place(Anchor::Center, {1000, 280}, {0, -620});
    Pose();
}

void SplashLogo::OnDisable()
{
    _seconds = 0;
    Pose();
}

void SplashLogo::Update()
{
    _seconds += Time::Delta();
    Pose();
}

void SplashLogo::Pose()
{
    const float angle = 2 * std::numbers::pi_v<float> * _seconds / LoopSeconds;
    _glass->SetPosition(GlassAtRest + GlassSweep * Vec2{1 - std::cos(angle), std::sin(angle)});

    float twinkle = 0.3f * std::sin(2 * angle);
    for (const Ref<Node>& sparkle : _sparkles)
    {
        sparkle->SetScale(1 + twinkle);
        twinkle = -twinkle;
    }
}

} // namespace pelmora
