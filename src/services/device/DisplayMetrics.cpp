/*
 * Reads the display's figures from Android into the static fields of `DisplayMetrics`, where they
 * stay until the next `Initialize` or reset. They are a snapshot: a later change of the display
 * does not show in them.
 */
#include "services/device/DisplayMetrics.h"

#include "engine/core/Statics.h"
#include "services/device/AndroidNativeHelper.h"

namespace pelmora
{

namespace
{

// The fields belong to the class and not to an instance, so destroying a variant would not clear
// them.
const StaticReset reset([] {
    using Metrics = DisplayMetrics;
    Metrics::Density = Metrics::ScaledDensity = Metrics::XDPI = Metrics::YDPI = 0;
    Metrics::DensityDPI = Metrics::HeightPixels = Metrics::WidthPixels = 0;
});

} // namespace

void DisplayMetricsAndroid::Initialize()
{
    const platform::AndroidObject metrics("android.util.DisplayMetrics");
    const platform::AndroidObject windowManager = AndroidNativeHelper::Activity().Call("getWindowManager").AsObject();
    // `getMetrics` returns nothing and fills the object it is given, so the fields below can be
    // read only after this call.
    windowManager.Call("getDefaultDisplay").AsObject().Call("getMetrics", {metrics});

    Density = metrics.Get("density").AsFloat();
    DensityDPI = metrics.Get("densityDpi").AsInt();
    HeightPixels = metrics.Get("heightPixels").AsInt();
    WidthPixels = metrics.Get("widthPixels").AsInt();
    ScaledDensity = metrics.Get("scaledDensity").AsFloat();
    XDPI = metrics.Get("xdpi").AsFloat();
    YDPI = metrics.Get("ydpi").AsFloat();
}

} // namespace pelmora
