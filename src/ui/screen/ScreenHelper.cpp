/*
 * Works out from Android's display metrics whether the device is a tablet, and keeps the answer
 * for later calls.
 */
#include "ui/screen/ScreenHelper.h"

#include "engine/core/Statics.h"
#include "platform/device/AndroidObject.h"

#include <algorithm>
#include <optional>

namespace pelmora
{

namespace
{
constexpr float SmallestTabletWidth = 600;

std::optional<bool> isTablet;
const StaticReset reset([] { isTablet.reset(); });
} // namespace

bool ScreenHelper::IsTablet()
{
    if (!isTablet)
    {
        const auto context = platform::AndroidObject::CurrentActivity().Call("getApplicationContext").AsObject();
        const auto metrics = context.Call("getResources").AsObject().Call("getDisplayMetrics").AsObject();
        // The shorter side gives the same answer in either orientation. 1600 by 2560 pixels at
        // density 2 give 800, a tablet; 1080 by 2400 at density 3 give 360, not one.
        const float shorterSide = std::min(metrics.Get("widthPixels").AsFloat(), metrics.Get("heightPixels").AsFloat());
        isTablet = shorterSide / metrics.Get("density").AsFloat() >= SmallestTabletWidth;
    }
    return *isTablet;
}

} // namespace pelmora
