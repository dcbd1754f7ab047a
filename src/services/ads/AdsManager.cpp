#include "services/ads/AdsManager.h"

// UNBUILT
namespace pelmora
{
static bool wish = true;
Event<bool> AdsManager::BannerEnableChange;
AdsManager* AdsManager::Instance()
{
    return Inject<AdsManager>().Get();
}
bool AdsManager::IsInited()
{
    return true;
}
bool AdsManager::IsBannerEnabled()
{
    return true;
}
bool AdsManager::IsInterEnabled()
{
    return false;
}
bool AdsManager::HideApplicationByAds()
{
    return false;
}
float AdsManager::BannerHeight()
{
    return 60;
}
float AdsManager::BannerHeight(float)
{
    return 153;
}
void AdsManager::SetBannerActive(bool wanted)
{
    wish = wanted;
}
bool AdsManager::IsBannerActive()
{
    return wish;
}
void AdsManager::Initialize() {}
void AdsManager::InitializeAfterGdpr() {}
void AdsManager::Dispose() {}
void AdsManager::ShowInterIfAvailable(InterstitialPlacement, Callback onClose)
{
    Call(onClose);
}
bool AdsManager::CanShowInterstitial(InterstitialPlacement)
{
    return false;
}
void AdsManager::ChangeLastInterstitialTime(InterstitialPlacement) {}
bool AdsManager::HasRewarded() const
{
    return false;
}
void AdsManager::ShowRewardedVideo(RewardedPlacement, Callback, Callback onClose)
{
    Call(onClose);
}
const platform::LoadedAdRecord* AdsManager::GetAdInfo(AdType) const
{
    return nullptr;
}
} // namespace pelmora
