#pragma once

#include "ui/dialogs/InfoWindow.h"

namespace pelmora
{

/// Says that there is no internet, and offers to try again.
class NotConnectionWindow : public InfoWindow
{
public:
    /// The chosen callback runs once the window has closed.
    void Initialize(Callback onContinue = {}, Callback onClose = {});

protected:
    void Build() override;

private:
    void OnContinue();
    void OnClose();

    Callback _onContinue;
    Callback _onClose;
};

} // namespace pelmora
