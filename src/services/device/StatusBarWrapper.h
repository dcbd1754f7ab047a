#pragma once

#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace pelmora
{

/// The colour of the status bar's icons.
enum class StatusBarTheme
{
    Light,
    Black
};

// UNBUILT
class StatusBarWrapper
{
public:
    static void SetActive(bool) {}
    static void SetTheme(StatusBarTheme) {}
    static int BarHeight() { return static_cast<int>(platform::Use<platform::Device>().safeInsets.top); }
};

} // namespace pelmora
