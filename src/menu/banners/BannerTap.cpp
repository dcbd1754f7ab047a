/*
 * Plays the click sound, then reports the banner to analytics under the name it is given.
 */
#include "menu/banners/BannerTap.h"

#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"

namespace pelmora
{

void ReportBannerTap(const std::string& bannerName)
{
    AudioManager::Play(SoundClip::Click);
    AnalyticsController::Instance()->TabBannerOpened(bannerName);
}

} // namespace pelmora
