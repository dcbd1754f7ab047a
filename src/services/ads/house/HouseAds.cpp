/*
 * Presents the ads that the mediation asks for, once Initialize has registered this component as
 * its presenter. The banner's layer is made once and then hidden and shown again, while each
 * full-screen ad gets a new layer of its own.
 */
#include "services/ads/house/HouseAds.h"

#include "app/GameConstants.h"
#include "engine/canvas/Canvas.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/house/FullScreenAd.h"
#include "services/ads/house/HouseCreative.h"

namespace pelmora
{

namespace
{

// Over the windows, under the splash.
constexpr int BannerOrder = 400;
constexpr int FullScreenOrder = 20'000;

} // namespace

void HouseAds::Initialize()
{
    platform::Use<platform::AdMediation>().SetPresenter(*this);
}

void HouseAds::ShowBanner(int creative)
{
    if (!_banner)
        _banner = AddLayer("AdBanner", BannerOrder);
    // `_bannerCreative` starts at 0, which is also a real creative, so the empty layer has to be
    // tested too or creative 0 would not be built the first time.
    if (_banner->Children().empty() || _bannerCreative != creative)
    {
        _banner->DestroyChildren();
        BuildHouseBanner(*_banner, HouseCreative::At(creative));
        _bannerCreative = creative;
    }
    _banner->SetActive(true);
}

void HouseAds::HideBanner()
{
    if (_banner)
        _banner->SetActive(false);
}

void HouseAds::ShowFullScreen(int creative, float clipSeconds, ClosedCallback onClosed)
{
    // The reference is also the answer of IsFullScreenShowing, which turns false when the ad
    // destroys its node.
    _fullScreen = AddLayer("FullScreenAd", FullScreenOrder)
                      .Add<FullScreenAd>(HouseCreative::At(creative), clipSeconds, std::move(onClosed));
}

Node& HouseAds::AddLayer(std::string name, int order)
{
    return GetNode()
        .AddChild<Canvas>(std::move(name))
        .ExpandFrom(GameConstants::CanvasSize, GameConstants::ShortestCanvasHeight)
        .SetSortingOrder(order)
        .GetNode();
}

} // namespace pelmora
