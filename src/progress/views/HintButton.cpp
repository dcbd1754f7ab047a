/*
 * Spends a hint on a tap, or opens the hint window when the stock is empty. The price is taken
 * before the zoom-out begins, and _isBusy marks the time in which it is owed. That debt ends in
 * one of three ways: GiveHint shows the hint, GiveHint refunds it, or OnDisable refunds it.
 */
#include "progress/views/HintButton.h"

#include "engine/tween/Animate.h"
#include "play/GameController.h"
#include "play/field/PinchableScrollRect.h"
#include "progress/currency/ShopContainer.h"
#include "ui/windows/WindowsManager.h"
#include "windows/access/HintPackWindow.h"

namespace pelmora
{

namespace
{

constexpr float IdleSeconds = 7;
constexpr float BounceScale = 1.1f;

} // namespace

HintButton& HintButton::SetZoom(PinchableScrollRect& zoom)
{
    _zoom = zoom;
    return *this;
}

void HintButton::OnStart()
{
    // Wherever the layout has put it, it bounces about its middle.
    GetNode().SetPivotInPlace(Anchor::Center);
    ItemShopView::OnStart();
}

void HintButton::OnDisable()
{
    // The exchange clears the flag as it reads it, so one payment cannot be refunded twice. The
    // routines are stopped before the refund, or GiveHint could resume and give the hint as well.
    if (std::exchange(_isBusy, false))
    {
        StopAllRoutines();
        Refund();
    }
}

void HintButton::UpdateView(CurrencyType type)
{
    if (type != _currencyType)
        return;
    // The two badges exclude each other: a stock of 3 shows the counter, a stock of 0 the video
    // badge.
    const bool hasHints = Stock() > 0;
    _counterWrapper->SetActive(hasHints);
    _adCounterWrapper->SetActive(!hasHints);
    ItemShopView::UpdateView(type);
}

void HintButton::OnClick()
{
    if (_isBusy)
        return;
    StopAnimation();
    if (!CanHint())
        return;

    // Paying comes first, so the hint is already out of stock while the zoom runs. If the payment
    // fails, the window gets the double bounce as its callback.
    if (_shopContainer->UseCurrencyCount(_currencyType, 1))
        StartRoutine(GiveHint());
    else
        _windowsManager->OpenWindow<HintPackWindow>()->Initialize(Guard(this, &HintButton::Animate));
    StartAnimation();
}

// Clears _isBusy before it shows the hint, so that if showing it disables the button, OnDisable
// does not refund a hint already given.
Routine HintButton::GiveHint()
{
    _isBusy = true;
    const Tween zoomingOut = ZoomOut();
    co_await zoomingOut;

    // However the zoom ended, and whatever became of the level meanwhile, the player gets the hint or its price.
    _isBusy = false;
    if (CanHint())
        ShowHint();
    else
        Refund();
}

void HintButton::Refund()
{
    if (_shopContainer)
        _shopContainer->AddCurrencyCount(_currencyType, 1);
}

bool HintButton::CanHint() const
{
    return _gameController && _gameController->CanHint();
}

Tween HintButton::ZoomOut()
{
    return _zoom ? _zoom->ZoomOut() : Tween();
}

// Relies on the caller having just passed CanHint, which covers a null controller.
void HintButton::ShowHint()
{
    _gameController->Hint();
}

void HintButton::StartAnimation()
{
    _bounceSequence = Sequence(this).AppendInterval(IdleSeconds).Append(Animate()).SetLoops(Tween::Forever);
}

void HintButton::StopAnimation()
{
    _bounceSequence.Complete();
}

Sequence HintButton::Animate()
{
    const auto scaleTo = [this](float scale) { return Animate::Scale(GetNode(), scale, 0.2f); };
    // Scales 1.1, 1, 1.1, 1 in four steps of 0.2 s with three pauses of 0.1 s, 1.1 s in all.
    // Ending at 1 lets the loop begin again without a jump.
    const Sequence bounce = Sequence(this).Append(scaleTo(BounceScale));
    for (const float scale : {1.0f, BounceScale, 1.0f})
        bounce.AppendInterval(0.1f).Append(scaleTo(scale));
    return bounce;
}

} // namespace pelmora
