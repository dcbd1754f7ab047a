/*
 * Passes status bar calls on to the Java plug-in, through an object made anew for each call.
 * `Initialize` comes first, as it gives the plug-in its activity.
 */
#include "services/device/StatusBarAndroid.h"

#include "services/device/AndroidNativeHelper.h"
#include "services/device/StatusBarWrapper.h"

namespace pelmora
{

namespace
{

platform::AndroidObject Plugin()
{
    return platform::AndroidObject("com.quorvel.plimsy.StatusBar");
}

} // namespace

void StatusBarAndroid::Initialize()
{
    Plugin().Call("InitializeActivity", {AndroidTools::Activity()});
    // Registered last, because from here on the wrapper may call this bar.
    StatusBarWrapper::Initialize(*this, *_signalBus);
}

void StatusBarAndroid::SetActive(bool active, StatusBarTheme theme)
{
    // The plug-in gets the theme as a number, Light as 0 and Black as 1, so the order of the enum
    // matters.
    Plugin().Call("SetActive", {active, static_cast<int>(theme)});
}

void StatusBarAndroid::SetTheme(StatusBarTheme theme)
{
    Plugin().Call("SetThemeStatusBar", {static_cast<int>(theme)});
}

int StatusBarAndroid::BarHeight() const
{
    const int inset = TopInset();
    // A safe area that reaches the top edge gives an inset of 0, and the plug-in is asked instead.
    return inset > 0 ? inset : Plugin().Call("GetHeight").AsInt();
}

} // namespace pelmora
