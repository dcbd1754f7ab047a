/*
 * On enabling, a node subscribes to canvas changes and banner switches, and each of these passes
 * the banner's current height to the subclass, which resizes or moves the node.
 */
#include "ui/screen/BannerArea.h"

#include "services/ads/AdsManager.h"
#include "ui/screen/CanvasListener.h"
#include "ui/screen/Screen.h"

namespace pelmora
{

void ABannerArea::OnEnable()
{
    // Subscribes once, when a canvas is first found; a node outside one tries again at its next
    // enabling.
    if (!_canvasListener && (_canvasListener = CanvasListener::Above(GetNode())))
    {
        _canvasListener->OnChanged.Subscribe(this, &ABannerArea::UpdateBannerArea);
        AdsManager::BannerEnableChange.Subscribe(this, &ABannerArea::UpdateBannerArea);
    }
    UpdateBannerArea();
}

void ABannerArea::UpdateBannerArea()
{
    if (_canvasListener && GetNode().IsActive() && Screen::ScreenHeight() > 0)
        ApplyBannerArea(AdsManager::BannerHeight(_canvasListener->GetNode().Height()));
}

void BannerAreaHeight::ApplyBannerArea(float bottom)
{
    // Only the difference is added: from 50 to 80 the node grows by 30, and back at 0 it loses 80.
    GetNode().SetSizeDelta(GetNode().SizeDelta() + Vec2{0, bottom - std::exchange(_applied, bottom)});
}

void BannerAreaOffset::ApplyBannerArea(float bottom)
{
    GetNode().SetY(GetNode().Position().y + bottom - std::exchange(_applied, bottom));
}

void BannerAreaResizer::ApplyBannerArea(float bottom)
{
    const Insets margins = GetNode().Margins();
    GetNode().SetMargins({.left = 0, .top = margins.top, .right = margins.right, .bottom = bottom});
}

} // namespace pelmora
