/*
 * Loads one page at a time in a routine, reports progress and errors through events, and sorts
 * followed links into messages and new loads. Each LoadUrl first stops the load before it and sets
 * the progress back to zero, without which ReportProgress would swallow the new load's reports.
 */
#include "platform/web/WebView.h"

#include "engine/core/Text.h"
#include "engine/io/Http.h"

namespace pelmora::platform
{

namespace
{

constexpr std::string_view MessageMark = "message:";
constexpr std::size_t MaxPageBytes = 2 << 20;

} // namespace

void WebView::LoadUrl(std::string url)
{
    Stop();
    _progress = 0;
    _loading.StartRoutine(Load(std::move(url)));
}

void WebView::Stop()
{
    _loading.StopAllRoutines();
    _request.Renew();
}

Routine WebView::Load(std::string url)
{
    const std::optional<std::string> host = Http::HostOf(url);
    if (!host)
    {
        // Keeps the error from being raised within the LoadUrl call.
        co_await NextFrame();
        OnError.Raise("Not an http or https address");
        co_return;
    }

    HttpOptions options;
    options.cancellation = _request.Token();
    options.maxBytes = MaxPageBytes;
    // A share of 0.5 gives 49 and a share of 1 gives 99. The token is copied, so a late report
    // from an abandoned load can be told from its successor's.
    options.onProgress = Guard(this, [this, host, token = _request.Token()](float share) {
        // The last step is the showing of the page.
        if (!token.IsCancelled())
            ReportProgress(static_cast<int>(share * (FullProgress - 1)), *host);
    });
    if (!_settings.userAgent.empty())
        options.headers["User-Agent"] = _settings.userAgent;

    auto request = Http::Get(url, std::move(options));
    const HttpResponse response = co_await request;
    if (!response.Succeeded())
    {
        OnError.Raise(response.error);
        co_return;
    }
    // Follow resolves relative links against this address.
    _url = response.url;
    Show(WebPage::Parse(Text::Decode(response.body)));
    ReportProgress(FullProgress, *host);
}

void WebView::ReportProgress(int progress, const std::string& host)
{
    if (progress <= _progress)
        return;
    _progress = progress;
    OnProgress.Raise(host);
}

void WebView::Follow(const std::string& href)
{
    if (href.starts_with(MessageMark))
        return OnMessage.Raise({Text::PercentDecode(href.substr(MessageMark.size())), _url});
    // A link that does not resolve to an address with a host is ignored, without OnError.
    if (const std::optional<std::string> target = Http::Resolve(_url, href); target && Http::HostOf(*target))
        LoadUrl(*target);
}

} // namespace pelmora::platform
