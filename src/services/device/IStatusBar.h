#pragma once

#include "engine/core/Object.h"

namespace pelmora
{

/// The colour of the status bar's icons.
enum class StatusBarTheme
{
    Light,
    Black
};

/// The system's status bar. Initialising one hands it to `StatusBarWrapper`.
class IStatusBar : public virtual Object
{
public:
    virtual void Initialize() = 0;
    virtual void SetActive(bool active, StatusBarTheme theme) = 0;
    virtual void SetTheme(StatusBarTheme theme) = 0;
    /// In pixels.
    virtual int BarHeight() const = 0;

    /// How far the safe area lies below the top of the screen, in pixels.
    static int TopInset();
};

} // namespace pelmora
