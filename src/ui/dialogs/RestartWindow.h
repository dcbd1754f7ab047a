#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

/// Asks before a finished picture is started over.
class RestartWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// `onRestart` runs once the window has closed, and only if the player agreed.
    void Initialize(Callback onRestart) { _onRestart = std::move(onRestart); }

    void OnHidden() override { _onRestart = nullptr; }

protected:
    void Build() override;

private:
    void OnRestart();

    Callback _onRestart;
};

} // namespace pelmora
