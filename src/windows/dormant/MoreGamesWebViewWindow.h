#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

class MoreGamesWebView;

/// Shows the web page about our other games over the whole screen. Both buttons that open it are hidden.
class MoreGamesWebViewWindow : public BaseWindow
{
public:
    /// `closeCallback` runs when the window has hidden, or is destroyed before that.
    void Initialize(const std::string& placement, Callback closeCallback = {});

    void OnStartHide() override;
    void OnHidden() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    Ref<MoreGamesWebView> _moreGameWebView;
    Callback _closeCallback;
    bool _hasReportedClose = false;
};

} // namespace pelmora
