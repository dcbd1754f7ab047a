/*
 * Loads a remote page in a web view and hides it behind a spinner until it is ready. Init starts
 * the load, LoadedHandler reveals the page once progress is full, and JSHandler and
 * WebViewErrorHandler both end in RequestClose. CloseWebView is the shared reset: it runs before
 * each load and on each close, and does not call the callback itself.
 */
#include "windows/dormant/MoreGamesWebView.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/tween/Animate.h"
#include "ui/widgets/LoaderAnimation.h"

#include <regex>

namespace pelmora
{

namespace
{

constexpr float RevealDelay = 0.3f;
constexpr std::size_t MaxMessageLength = 1024;

/// The value in the first `action = "value";` of a message, where the quotes are optional.
std::string ActionOf(const std::string& message)
{
    // Static, so the expression is compiled once and reused. A message holding `action = "close";`
    // yields close; one without a match yields an empty string, which JSHandler ignores.
    static const std::regex pattern(R"re(action = "*([^"]*)"*;)re");
    std::smatch match;
    return std::regex_search(message, match, pattern) ? match.str(1) : "";
}

// Resolves "/" against both addresses and compares the results, so paths and queries play no part.
// If either address cannot be resolved, the answer is false.
bool IsSameOrigin(const std::string& a, const std::string& b)
{
    const std::optional<std::string> root = Http::Resolve(a, "/");
    return root && root == Http::Resolve(b, "/");
}

} // namespace

void MoreGamesWebView::OnCreated()
{
    _loaderAnimation = GetNode().AddChild<LoaderAnimation>("Loader", 140.0f);
    _webView = GetNode().AddChild<platform::WebView>(
        "WebView", platform::WebView::Settings{.transparent = false, .userAgent = ""});
    _webView->OnMessage.Subscribe(this, &MoreGamesWebView::JSHandler);
    _webView->OnError.Subscribe(this, &MoreGamesWebView::WebViewErrorHandler);
    _webView->OnProgress.Subscribe(this, &MoreGamesWebView::LoadedHandler);
}

void MoreGamesWebView::Init(Callback closeCallback)
{
    // Drops a reveal or load left from an earlier call. It also deactivates the node, so
    // SetActive(true) has to come after it.
    CloseWebView();
    GetNode().SetActive(true);
    _loaderAnimation->Play();
    _closeCallback = std::move(closeCallback);
    _url = RemoteConfigManager::GetString(RemoteKey::more_game_android_url);
    _webView->SetMargins({});
    _webView->LoadUrl(_url);
}

void MoreGamesWebView::CloseWebView()
{
    // Without this, a pending reveal could show the web view again after it was closed.
    _reveal.Kill();
    _webView->Stop();
    _webView->SetVisibility(false);
    _loaderAnimation->Stop();
    GetNode().SetActive(false);
}

void MoreGamesWebView::LoadedHandler(const std::string& message)
{
    if (_webView->Progress() < platform::WebView::FullProgress)
        return;
    Log::Info("[JSHandler] LoadedHandler: {0}, progress: {1}", message, _webView->Progress());
    // Full progress may be reported more than once; each report restarts the 0.3 second wait, so
    // one reveal is pending at most.
    _reveal.Kill();
    _reveal = Animate::After(this, RevealDelay, [this] {
        _webView->SetVisibility(true);
        _loaderAnimation->Stop();
    });
}

void MoreGamesWebView::JSHandler(const platform::WebView::Message& message)
{
    // Messages over 1024 bytes, or from an origin other than that of the loaded address, are
    // dropped before they are logged or parsed.
    if (message.text.size() > MaxMessageLength || !IsSameOrigin(message.sender, _url))
        return;
    Log::Info("[WebViewManager] JSHandler data: {}", message.text);
    if (ActionOf(message.text) == "close")
        RequestClose();
}

void MoreGamesWebView::WebViewErrorHandler(const std::string& error)
{
    Log::Info("[WebViewManager] WebViewErrorHandler: {}", error);
    RequestClose();
}

void MoreGamesWebView::RequestClose()
{
    // The view is stopped and hidden before the callback runs, so the callback finds it already
    // closed and may start a new load.
    CloseWebView();
    CallOnce(_closeCallback);
}

} // namespace pelmora
