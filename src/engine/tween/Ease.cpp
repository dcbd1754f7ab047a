#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pelmora
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

float Back(float t)
{
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Arcs that double in length towards the end, the last of them cut at its top.
float Bounce(float t)
{
    const float fromEnd = (1 - t) * 2.75f;
    float center = 0;
    float halfWidth = 1;
    while (fromEnd > center + halfWidth && halfWidth > 0.125f)
    {
        center += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (fromEnd - center) * (fromEnd - center);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr std::array<float (*)(float), 8> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3)
    {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace pelmora
