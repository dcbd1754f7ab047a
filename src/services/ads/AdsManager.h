#pragma once

#include "engine/core/Event.h"
#include "ui/screen/Screen.h"

namespace pelmora
{

// UNBUILT
class AdsManager
{
public:
    static inline Event<bool> BannerEnableChange;

    static void InitializeAfterGdpr() {}
    static void SetBannerActive(bool wanted) { _bannerActive = wanted; }
    static bool IsBannerActive() { return _bannerActive; }
    static bool HideApplicationByAds() { return false; }
    /// In the units of a canvas of that height.
    static float BannerHeight(float canvasHeight) { return 60 * canvasHeight / Screen::ScreenHeight() + 3; }

private:
    static inline bool _bannerActive = true;
};

} // namespace pelmora
