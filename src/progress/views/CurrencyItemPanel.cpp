/*
 * Shows one refilling currency and follows its controller. UpdateView is the hub: it looks for the
 * controller through Connect, then sets the pill, the plus mark and the restore timer from the
 * controller's state. It runs on creation, on start, on activation and as the observer callback,
 * while the timer events refresh just the texts between OnActivate and OnDeactivate. EnergyPanel
 * and LivesPanel differ in the controller they look up.
 */
#include "progress/views/CurrencyItemPanel.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/Button.h"
#include "foundation/utilities/CurrencyExtensions.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/views/CounterPill.h"

#include <fmt/core.h>

namespace pelmora
{

std::string CurrencyItemPanel::FormatTime(TimeSpan span)
{
    // A deadline is noticed up to a second late.
    span = std::max(span, TimeSpan::Zero());
    // Taken from the total ticks, so days are folded into the hours: 49 hours give "49:00:00",
    // while 59 minutes and 59 seconds have zero hours and give "59:59".
    const std::int64_t hours = span.Ticks() / TimeSpan::TicksPerHour;
    if (hours > 0)
        return fmt::format(TIMER_TEMPLATE_HOURS, hours, span.Minutes(), span.Seconds());
    return fmt::format(TIMER_TEMPLATE_MINUTES, span.Minutes(), span.Seconds());
}

void CurrencyItemPanel::OnCreated()
{
    // Build must come first, since UpdateView uses the pill, the button and the timer nodes
    // without testing them.
    Build();
    UpdateView();
}

void CurrencyItemPanel::OnStart()
{
    // Gives Connect another try, in case there was no controller yet at creation.
    UpdateView();
}

// Can be called again and again: the observer is added once, when the controller is first found.
bool CurrencyItemPanel::Connect()
{
    if (!_controller)
    {
        _controller = FindController();
        if (_controller)
            _controller->AddObserver(this);
    }
    return static_cast<bool>(_controller);
}

void CurrencyItemPanel::OnActivate()
{
    // Must come before the test below, because it is UpdateView that fills _controller.
    UpdateView();
    if (!_controller)
        return;
    _controller->OnUpdateUnlimitedTimer.Subscribe(this, &CurrencyItemPanel::UpdateUnlimitedTimer);
    _controller->OnUpdateRestoreTimer.Subscribe(this, &CurrencyItemPanel::UpdateRestoreTimer);
    _controller->OnRestore.Subscribe(this, &CurrencyItemPanel::RestoreAnimation);
}

// Drops just the timer and restore events. The panel stays an observer, so UpdateView still
// follows the controller while the page is hidden.
void CurrencyItemPanel::OnDeactivate()
{
    if (!_controller)
        return;
    _controller->OnUpdateUnlimitedTimer.Unsubscribe(this);
    _controller->OnUpdateRestoreTimer.Unsubscribe(this);
    _controller->OnRestore.Unsubscribe(this);
}

void CurrencyItemPanel::UpdateView()
{
    if (!Connect())
        return;
    const ACurrencyController& currency = *_controller;
    GetNode().SetActive(currency.IsEnabled());
    if (!currency.IsEnabled())
        return;

    const bool unlimited = currency.IsUnlimited();
    _button->SetInteractable(!unlimited);
    _pill->SetHighlighted(unlimited);
    _plus->SetActive(!unlimited);
    if (unlimited)
        UpdateUnlimitedTimer(currency.UnlimitedTimer());
    else
        _pill->SetCount(CurrencyExtensions::ToCurrencyString(currency.Count()));

    // Waiting means too few units for a level. With a count of 3, a price of 5 and 80 seconds to
    // go, the timer shows "01:20"; at a count of 5 it hides, even if restoring goes on.
    const bool waiting = !unlimited && currency.Count() < currency.LevelPrice() && currency.IsRestoring() &&
                         currency.RestoreTimer() > TimeSpan::Zero();
    _restoreTimerWrapper->SetActive(waiting);
    if (waiting)
        UpdateRestoreTimer(currency.RestoreTimer());
}

void CurrencyItemPanel::UpdateUnlimitedTimer(TimeSpan left)
{
    _pill->SetTime(FormatTime(left));
}

void CurrencyItemPanel::UpdateRestoreTimer(TimeSpan left)
{
    _restoreTimerText->SetText(FormatTime(left));
}

void CurrencyItemPanel::RestoreAnimation()
{
    // While unlimited the pill shows a time, so a restored unit changes nothing to see and gets no
    // pulse.
    if (_controller && !_controller->IsUnlimited())
        _pill->Pulse(RESTORE_ANIM_SCALE);
}

void CurrencyItemPanel::NotEnoughAnimation()
{
    _pill->Shake();
}

ACurrencyController* EnergyPanel::FindController() const
{
    return Inject<EnergyController>().Get();
}

ACurrencyController* LivesPanel::FindController() const
{
    return Inject<LivesController>().Get();
}

} // namespace pelmora
