/*
 * Runs the dialog until the stock covers the level price or the player gives up. `OnShowed` tests
 * the stock first and only then starts to listen for a refill or a return to the app; a video ends
 * that listening. `CloseAndRetry` is the common way out for the video, the refill and the back
 * button, and `_busy` keeps them from overlapping. Subclasses supply the currency, the counter and
 * the reports.
 */
#include "windows/access/NotEnoughCurrencyWindow.h"

#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "progress/currency/ACurrencyController.h"
#include "progress/views/CurrencyItemPanel.h"
#include "services/ads/AdsManager.h"
#include "ui/dialogs/AdsNotReadyYetWindow.h"
#include "ui/localization/LocalizationText.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void NotEnoughCurrencyWindow::Initialize(Callback onClosed, Callback onBuySuccess)
{
    _onClosed = std::move(onClosed);
    _onBuySuccess = std::move(onBuySuccess);
    _busy = false;
    _energyPanel->OnActivate();
    _livesPanel->OnActivate();
    LocalizationText::Set(*_videoText, "not_enough_window_btn", Controller().LevelPrice());
    ReportShown();
}

// With a price of 5, a count of 4 fails and 5 passes; an unlimited period passes at any count.
bool NotEnoughCurrencyWindow::HasEnough() const
{
    return Controller().IsUnlimited() || Controller().Count() >= Controller().LevelPrice();
}

void NotEnoughCurrencyWindow::OnShowed()
{
    if (_busy || _windowsManager->Top() != this)
        return;
    if (HasEnough())
    {
        const Callback retry = std::exchange(_onBuySuccess, nullptr);
        _windowsManager->CloseLastFast();
        return Call(retry);
    }
    Counter().NotEnoughAnimation();
    Listen();
}

void NotEnoughCurrencyWindow::OnRestored()
{
    // Under another window it waits: `OnShowed` looks again when that has closed.
    if (!_busy && _windowsManager->Top() == this && HasEnough())
        CloseAndRetry(true);
}

void NotEnoughCurrencyWindow::OnVideo()
{
    if (_busy)
        return;
    ReportAction("get");
    if (!_adsManager->HasRewarded())
    {
        _windowsManager->OpenWindow<AdsNotReadyYetWindow>();
        return;
    }

    // From here until `OnHidden`, video taps, back and refills are ignored, so none of them closes
    // the dialog under the video.
    _busy = true;
    StopListening();
    // Shared by both callbacks, which outlive this call.
    const auto rewarded = std::make_shared<bool>(false);
    const auto onReward = [this, rewarded] {
        Controller().Add(Controller().LevelPrice());
        *rewarded = true;
    };
    // The stock may have refilled by itself during the video, which counts as well as a reward.
    const auto onClose = [this, rewarded] { CloseAndRetry(*rewarded || HasEnough()); };
    _adsManager->ShowRewardedVideo(Placement(), Guard(this, onReward), Guard(this, onClose));
}

void NotEnoughCurrencyWindow::CloseAndRetry(bool retry)
{
    _busy = true;
    // Emptied even when it won't be run, so a dropped retry can't fire later.
    const Callback onBuySuccess = std::exchange(_onBuySuccess, nullptr);
    if (_windowsManager->IsOpen(this))
        _windowsManager->Close(*this).OnComplete(retry ? onBuySuccess : nullptr);
}

void NotEnoughCurrencyWindow::OnClickCurrencyPanel()
{
    StopListening();
}

void NotEnoughCurrencyWindow::OnBack()
{
    if (_busy)
        return;
    ReportAction("close");
    CloseAndRetry(false);
}

void NotEnoughCurrencyWindow::OnStartHide()
{
    StopListening();
}

void NotEnoughCurrencyWindow::OnHidden()
{
    _energyPanel->OnDeactivate();
    _livesPanel->OnDeactivate();
    _busy = false;
    CallOnce(_onClosed);
}

void NotEnoughCurrencyWindow::Listen()
{
    _messageBus->On<ApplicationUnpause>().Subscribe(this, &NotEnoughCurrencyWindow::OnRestored);
    Controller().OnRestore.Subscribe(this, &NotEnoughCurrencyWindow::OnRestored);
}

void NotEnoughCurrencyWindow::StopListening()
{
    _messageBus->On<ApplicationUnpause>().Unsubscribe(this);
    Controller().OnRestore.Unsubscribe(this);
}

} // namespace pelmora
