#pragma once

#include "services/device/IStatusBar.h"

namespace pelmora
{

class MessageBus;
struct ApplicationFocus;

/// How the game reaches the status bar. It hides the bar on a pause and brings it back as it was wanted.
class StatusBarWrapper
{
public:
    static void Initialize(IStatusBar& statusBar, MessageBus& signalBus);

    static void SetActive(bool active);
    static void SetTheme(StatusBarTheme theme);
    /// In pixels.
    static int BarHeight();

    /// For a system on which the bar should follow the focus instead.
    static void OnFocus(const ApplicationFocus& focus);
};

} // namespace pelmora
