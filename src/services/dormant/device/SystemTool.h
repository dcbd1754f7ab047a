#pragma once

#include <string>

namespace pelmora
{

/// What the phone says of itself. Its status bar calls only remember the style.
class SystemTool
{
public:
    static std::string GetDeviceId();
    /// Asked for once.
    static std::string GetLocale();
    static int GetOsVersion();

    static void SetStatusBarVisibility(bool) {}
    static void ShowStatusBar() {}
    static void SetStatusBarColorForAndroid(bool) {}
    static void SetStatusBarAnim(int) {}
    static bool IsCanShowStatusBarAndroid() { return true; }

    static void SetStatusBarStyle(int style);
    /// Swaps the current style with the previous one.
    static void SetPrevStatusBarStyle();
    static bool IsStatusBarView();
};

} // namespace pelmora
