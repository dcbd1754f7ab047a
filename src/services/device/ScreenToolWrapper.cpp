/*
 * Asks the plug-ins and the activity for screen measures. Only the density is kept after the first
 * call; the heights are asked for each time.
 */
#include "services/device/ScreenToolWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "services/device/AndroidNativeHelper.h"

#include <optional>

namespace pelmora
{

namespace
{

// Optional, so that a density of 0 also counts as fetched.
std::optional<float> density;
const StaticReset reset([] { density.reset(); });

} // namespace

float ScreenToolWrapper::Density()
{
    if (!density)
        density = platform::AndroidObject("com.screen_tools.ScreenTools").Call("getScreenDensity").AsFloat();
    return *density;
}

float ScreenToolWrapper::IphoneXExtraPixels()
{
    // The stock Android activity has no such method; the app's own activity class has to provide
    // it.
    const int height = AndroidNativeHelper::Activity().Call("getTopSafeAreaHeight").AsInt();
    Log::Error("height: {}; {}", height, Density());
    // A height of 90 pixels at density 3 gives 30. A density of 0 gives 0 instead of a division by
    // zero.
    return Density() > 0 ? static_cast<float>(height) / Density() : 0;
}

float ScreenToolWrapper::GetHeightBackForSattusBarAndroid()
{
    return platform::AndroidObject("com.my.SystemTool").Call("HeightStatusBar").AsFloat();
}

} // namespace pelmora
