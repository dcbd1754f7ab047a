/*
 * Sets a spacer's height shortly after its creation, from the device's report or else the default.
 */
#include "ui/screen/IphoneXExtraPixels.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/tween/Animate.h"
#include "services/device/ScreenToolWrapper.h"

namespace pelmora
{

namespace
{
constexpr float InitDelaySeconds = 0.01f;
}

void IphoneXExtraPixels::OnCreated()
{
    // `Height` returns 0 until this has run.
    Animate::After(this, InitDelaySeconds, [this] { Init(); });
}

void IphoneXExtraPixels::Init()
{
    if (!_bottom)
    {
        const float reported = ScreenToolWrapper::IphoneXExtraPixels();
        _height = reported != 0 ? reported : _defaultValue;
    }
    UpdateVisibility();
}

void IphoneXExtraPixels::UpdateVisibility()
{
    GetNode().SetSizeDelta({0, _height});
    if (auto* item = GetNode().Get<LayoutItem>())
    {
        item->SetHeight(_height);
        // Only a node with a layout item is switched off; another stays active with no height.
        if (_height == 0)
            GetNode().SetActive(false);
    }
}

} // namespace pelmora
