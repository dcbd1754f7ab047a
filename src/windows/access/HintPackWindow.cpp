/*
 * Pauses the level, offers a rewarded video and resumes the level on hiding. The reward and the
 * end of the video arrive as separate callbacks: `OnReward` adds the hints, `OnVideoClosed` closes
 * the windows and runs the caller's action. Each `Initialize` has to be followed by `OnHidden`, or
 * the timer and the zoom stay off.
 */
#include "windows/access/HintPackWindow.h"

#include "app/GameConstants.h"
#include "play/GameController.h"
#include "play/field/Field.h"
#include "play/field/PinchableScrollRect.h"
#include "progress/currency/ShopContainer.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoPrice.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/dialogs/AdsNotReadyYetWindow.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void HintPackWindow::Initialize(Callback action)
{
    _action = std::move(action);
    SetLevelRunning(false);
}

void HintPackWindow::OnHidden()
{
    SetLevelRunning(true);
}

void HintPackWindow::SetLevelRunning(bool running)
{
    _gameController->SetLevelTimerState(running);
    _gameController->Field().Zoom().SetActive(running);
}

void HintPackWindow::OnVideo()
{
    // This dialog isn't closed for the notice, so the player can try the video again afterwards.
    if (!_adsManager->HasRewarded())
    {
        _windowsManager->OpenWindow<AdsNotReadyYetWindow>();
        return;
    }
    _adsManager->ShowRewardedVideo(RewardedPlacement::hint_reward, Guard(this, &HintPackWindow::OnReward),
                                   Guard(this, &HintPackWindow::OnVideoClosed));
}

void HintPackWindow::OnReward()
{
    using namespace GameConstants;
    _shopContainer->AddCurrencyCount(CurrencyType::Hint, Hints::ForRewardCount);
    if (auto* analytics = AnalyticsController::Instance())
        analytics->RewardedHintConvert(LastVideoPrice(), PurchaseParams::Units(AnalyticsHintKey, AnalyticsHintKey));
}

void HintPackWindow::OnVideoClosed()
{
    _windowsManager->CloseAll(true);
    CallOnce(_action);
}

} // namespace pelmora
