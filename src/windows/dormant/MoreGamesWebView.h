#pragma once

#include "engine/tween/Tween.h"
#include "platform/web/WebView.h"

namespace pelmora
{

class LoaderAnimation;

/// Drives the web view of the more-games page: a spinner until the page has loaded, and a close when the page asks
/// for one or fails.
class MoreGamesWebView : public Component
{
public:
    /// `closeCallback` runs at most once.
    void Init(Callback closeCallback);
    void CloseWebView();

protected:
    void OnCreated() override;

private:
    void LoadedHandler(const std::string& message);
    void JSHandler(const platform::WebView::Message& message);
    void WebViewErrorHandler(const std::string& error);
    void RequestClose();

    Ref<platform::WebView> _webView;
    Ref<LoaderAnimation> _loaderAnimation;
    Callback _closeCallback;
    std::string _url;
    Tween _reveal;
};

} // namespace pelmora
