#pragma once

#include "ui/dialogs/InfoWindow.h"

#include <vector>

namespace pelmora
{

/// Says that there is no internet, and offers to try again.
class NotConnectionWindow : public InfoWindow
{
public:
    /// The chosen callback runs once the window has closed. Asked again while it is open, the one window answers
    /// every request that it stands for.
    void Initialize(Callback onContinue = {}, Callback onClose = {});

    void OnHidden() override;

protected:
    void Build() override;

private:
    struct Request
    {
        Callback onContinue;
        Callback onClose;
    };

    void OnContinue();
    void OnClose();
    void CloseAndAnswer(Callback Request::*answer);

    std::vector<Request> _requests;
};

} // namespace pelmora
