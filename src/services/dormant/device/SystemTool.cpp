/*
 * Puts questions about the device to a Java class and keeps a status bar style in memory, without
 * passing it on to the phone. Device questions go through `Ask`; the first answer for the locale
 * and the two styles live in `state`, which a static reset puts back to its initial values.
 */
#include "services/dormant/device/SystemTool.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/device/AndroidObject.h"

#include <optional>
#include <utility>

namespace pelmora
{

namespace
{

constexpr int HiddenStyle = 4;

struct State
{
    std::optional<std::string> locale;
    int previousStyle = HiddenStyle;
    int currentStyle = -1;
};

State state;
const StaticReset reset([] { state = {}; });

platform::AndroidValue Ask(const std::string& method)
{
    return platform::AndroidObject("com.quorvel.SystemTool").Call(method);
}

} // namespace

std::string SystemTool::GetDeviceId()
{
    return Ask("GetInstanceId").AsString();
}

std::string SystemTool::GetLocale()
{
    if (!state.locale)
    {
        state.locale = Ask("GetLocale").AsString();
        Log::Info("Locale: {}", *state.locale);
    }
    return *state.locale;
}

int SystemTool::GetOsVersion()
{
    const int version = Ask("GetAndroidVersion").AsInt();
    Log::Info("os_version: {}", version);
    return version;
}

void SystemTool::SetStatusBarStyle(int style)
{
    // From the initial previous 4 and current -1, setting style 1 leaves -1 as previous and 1 as
    // current, so `IsStatusBarView` turns true.
    state.previousStyle = std::exchange(state.currentStyle, style);
}

void SystemTool::SetPrevStatusBarStyle()
{
    SetStatusBarStyle(state.previousStyle);
}

bool SystemTool::IsStatusBarView()
{
    return state.previousStyle != HiddenStyle;
}

} // namespace pelmora
