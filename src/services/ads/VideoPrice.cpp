/*
 * Prices a rewarded video at the revenue of the last one loaded, or at zero if there is none.
 */
#include "services/ads/VideoPrice.h"

#include "platform/ads/LoadedAdRecord.h"
#include "services/ads/AdsManager.h"

namespace pelmora
{

PurchaseParams LastVideoPrice()
{
    const AdsManager* ads = AdsManager::Instance();
    const platform::LoadedAdRecord* video = ads ? ads->GetAdInfo(AdType::Rewarded) : nullptr;
    return PurchaseParams::Video(video ? video->Revenue : 0);
}

} // namespace pelmora
