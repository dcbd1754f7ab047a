/*
 * Moves the logo by turning the seconds since it was enabled into rounds of a loop, and posing the
 * glass and the sparkles from that one number. The same method gives the still picture, at zero
 * seconds.
 */
#include "app/splash/SplashLogo.h"

#include "engine/core/Time.h"
#include "ui/kit/Emblem.h"
#include "ui/kit/Pieces.h"

#include <numbers>

namespace pelmora
{

namespace
{

using namespace kit;

constexpr float LoopSeconds = 2.4f;

} // namespace

void SplashLogo::OnCreated()
{
    Node& logo = GetNode();
    _glass = Emblem(logo);
    // Sparkles are found by their node name among the emblem's direct children; one with another
    // name would stay still.
    for (const auto& child : logo.Children())
    {
        if (child->Name() == "Sparkle")
            _sparkles.push_back(*child);
    }

    // The name is the same in every language. Its "o" is the gold ring that marks a difference.
    Label& name = logo.AddChild<Label>("Name", "", Type::Display.Sized(196).style, Color::White());
    name.SetRichText("Pelm<color=#FFC700>o</color>ra").GetNode().Place(Anchor::Center, {1000, 280}, {0, -620});
    Pose();
}

void SplashLogo::OnDisable()
{
    // Rewound while disabled, so that the next showing starts from the rest pose.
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
    const float rounds = _seconds / LoopSeconds;
    SweepGlass(*_glass, rounds);

    // The sine makes two waves a round, so it is back at zero when the loop starts over. After 0.3
    // seconds, an eighth of a round, it peaks, and the sparkles take the scales 1.3 and 0.7 in
    // turn.
    float twinkle = 0.3f * std::sin(4 * std::numbers::pi_v<float> * rounds);
    for (const Ref<Node>& sparkle : _sparkles)
    {
        sparkle->SetScale(1 + twinkle);
        twinkle = -twinkle;
    }
}

} // namespace pelmora
