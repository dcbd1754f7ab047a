/*
 * Builds the dots once on creation, then loops a tween sequence that repaints their alphas every
 * quarter second, so that the bright dot moves on one place per step and wraps round.
 */
#include "ui/dormant/WaitingAnimation.h"

#include "foundation/utilities/GraphicExtensions.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

namespace
{
constexpr float StepSeconds = 0.25f;
constexpr float DotSize = 28;
/// From the bright dot onward.
constexpr std::array<float, WaitingAnimation::DotCount> Alphas{1, 0.2f, 0.4f, 0.6f, 0.7f};
} // namespace

void WaitingAnimation::OnCreated()
{
    Node& row = kit::Row(GetNode(), "Dots", {.spacing = DotSize / 2});
    for (Ref<Image>& image : _images)
    {
        image = kit::Shape(row, "Dot", Sprite::Pill(), kit::Tone::Accent);
        kit::Fix(image->GetNode(), DotSize, DotSize);
    }
}

void WaitingAnimation::Play()
{
    Stop();
    _waitingSequence = Sequence(this).SetLoops(Tween::Forever);
    for (int step = 0; step < DotCount; ++step)
        _waitingSequence.AppendCallback([this, step] { ShowStep(step); }).AppendInterval(StepSeconds);
}

void WaitingAnimation::ShowStep(int step)
{
    // Alphas is read from the bright dot on: at step 3, dot 3 gets 1, dot 4 gets 0.2, and dots 0,
    // 1 and 2 get 0.4, 0.6 and 0.7.
    for (int dot = 0; dot < DotCount; ++dot)
        GraphicExtensions::SetAlpha(*_images[(step + dot) % DotCount], Alphas[dot]);
}

} // namespace pelmora
