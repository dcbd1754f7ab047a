/*
 * Draws the lives as a heart that fills, a number or a broken heart. It observes `LivesController`
 * and redraws on its updates, while the fill and the counter can also be set directly. `ResetView`
 * is the common starting state that a redraw goes back to.
 */
#include "play/hud/LifeIndicatorView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "progress/currency/LivesController.h"

#include <fmt/format.h>

namespace pelmora
{
namespace
{

constexpr float FillTime = 0.2f;
constexpr float BreakStepTime = 0.3f;

} // namespace

void LifeIndicatorView::OnStart()
{
    _livesController->AddObserver(this);
}

void LifeIndicatorView::UpdateView()
{
    // A redraw begins with `ResetView`, which would cut the breaking short.
    if (_breaking.IsActive())
        return;
    ResetView();
    const bool isShared = _livesController->IsEnabled();
    ShowUnlimited(isShared && _livesController->IsUnlimited());
    if (!isShared)
        return;
    _fillTween.Kill();
    _fillImage->SetFillAmount(1);
    _counter->SetText(std::to_string(_livesController->Count()));
}

// With the shared lives off, 2 of 3 lives fill the heart to two thirds. With them on, the heart
// stays full until the value reaches 0, which empties it either way.
void LifeIndicatorView::UpdateHeartView(float value)
{
    UpdateView();
    // The shared stock is told by the number alone.
    if (_livesController->IsEnabled() && value > 0)
        return;
    _fillTween.Kill();
    _fillTween = Animate::Fill(*_fillImage, value > 0 ? std::min(value, 1.0f) : 0, FillTime);
}

void LifeIndicatorView::UpdateLifeCounterView(float value)
{
    _counter->SetText(fmt::format("{}", value));
    _playPanel->GetNode().SetActive(value >= 1);
}

void LifeIndicatorView::ResetView()
{
    _breaking.Kill();
    // Started from a callback and not part of `_breaking`, so it has to be stopped separately.
    _vanishing.Kill();
    _lifeBgGroup->SetAlpha(1);
    _playPanel->SetAlpha(1).GetNode().SetActive(true);
    _counter->GetNode().SetActive(false);
    _brokenHeart->SetAlpha(0).GetNode().SetPosition({}).SetScale(1);
    _leftPart->SetRotation(0);
    _rightPart->SetRotation(0);
}

// The returned sequence lasts 0.2 + 3 × 0.3 = 1.1 s. The halves start to fade out at its end, so a
// caller that waits for it goes on while they vanish.
Sequence LifeIndicatorView::BrakeAnimation()
{
    Node& broken = _brokenHeart->GetNode();
    _breaking.Kill();
    _breaking = Sequence(this)
                    .Append(Animate::Fade(*_lifeBgGroup, 0, FillTime))
                    .Join(Animate::Fade(*_brokenHeart, 1, FillTime))
                    .Append(Animate::Scale(broken, 1.35f, BreakStepTime))
                    .Join(Animate::Fade(*_playPanel, 0, BreakStepTime))
                    .AppendCallback([this] { _playPanel->GetNode().SetActive(false); })
                    .AppendInterval(BreakStepTime)
                    .Append(Animate::Rotate(*_leftPart, PART_END_ANGLE, BreakStepTime))
                    .Join(Animate::Rotate(*_rightPart, -PART_END_ANGLE, BreakStepTime))
                    .Join(Animate::MoveY(broken, -12, BreakStepTime))
                    .AppendCallback([this] { _vanishing = Animate::Fade(*_brokenHeart, 0, BreakStepTime); });
    return _breaking;
}

} // namespace pelmora
