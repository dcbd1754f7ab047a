#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

/// The about screen: what the game is, where to find it elsewhere, its legal pages and the way to erase its data.
class AboutUsWindow : public BaseWindow
{
public:
    AboutUsWindow() { FullBackground = true; }

    /// `closeCallback` runs once the window has closed by its own back button.
    void Initialize(Callback closeCallback) { _closeCallback = std::move(closeCallback); }

protected:
    void Build() override;

private:
    void OnBackButton();

    Callback _closeCallback;
};

} // namespace pelmora
