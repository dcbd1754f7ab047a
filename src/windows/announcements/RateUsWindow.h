#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

/// Asks the player to rate the game in the store.
class RateUsWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// `onClose` runs when the dialog has hidden, rated or not.
    void Initialize(Callback onClose) { _onClose = std::move(onClose); }
    void OnHidden() override;

protected:
    void Build() override;

private:
    void OnRate();

    Callback _onClose;
};

} // namespace pelmora
