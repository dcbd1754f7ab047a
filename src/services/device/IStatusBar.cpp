/*
 * Works out the top inset from the screen size and the safe area.
 */
#include "services/device/IStatusBar.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace pelmora
{

int IStatusBar::TopInset()
{
    const platform::Device& device = platform::Use<platform::Device>();
    const Rect safeArea = device.SafeArea();
    // `y` counts from the bottom edge: on a screen 2400 high, a safe area with y 60 and height
    // 2240 leaves 100 at the top.
    return static_cast<int>(device.ScreenSize().y - safeArea.height - safeArea.y);
}

} // namespace pelmora
