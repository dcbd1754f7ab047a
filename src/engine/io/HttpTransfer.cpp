#include "engine/io/HttpTransfer.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

namespace pelmora
{
namespace
{

constexpr const char* Schemes = "http,https";
constexpr long MaxRedirects = 10;
constexpr std::size_t MaxHeaders = 200;
constexpr float ProgressStep = 0.01f;
constexpr std::string_view CancelledError = "Cancelled";

} // namespace

/// The main thread's end of a transfer.
struct HttpTransfer::Receiver
{
    void Progress(float received)
    {
        if (received > share && !source.GetTask().IsDone() && !options.cancellation.IsCancelled())
            Call(options.onProgress, share = received);
    }

    void Complete(HttpResponse response)
    {
        if (response.Succeeded())
            Progress(1);
        if (options.cancellation.IsCancelled())
            response = {.error = std::string(CancelledError), .cancelled = true};
        source.Complete(std::move(response));
    }

    const HttpOptions options;
    TaskSource<HttpResponse> source;
    float share = 0;
};

HttpTransfer::HttpTransfer(const std::string& url, HttpOptions options)
    : _receiver(new Receiver{.options = std::move(options)})
{
    Configure(url, _receiver->options);
}

Task<HttpResponse> HttpTransfer::GetTask() const
{
    return _receiver->source.GetTask();
}

void HttpTransfer::Configure(const std::string& url, const HttpOptions& options)
{
    for (const auto& [name, value] : options.headers)
    {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") == line.npos)
            _requestHeaders.reset(curl_slist_append(_requestHeaders.release(), line.c_str()));
    }

    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Schemes);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Schemes);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Pelmora");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _requestHeaders.get());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectLimit.count()));
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);

    // A proxy named by the environment cannot reach this machine's loopback.
    const std::string host = Http::HostOf(url).value_or("");
    if (host == "localhost" || host == "127.0.0.1" || host == "[::1]")
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

std::string_view HttpTransfer::ReasonToStop() const
{
    if (_receiver->options.cancellation.IsCancelled())
        return CancelledError;
    if (std::chrono::steady_clock::now() - _lastHeard > _receiver->options.stallLimit)
        return "The server stopped answering";
    return {};
}

void HttpTransfer::Finish(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    if (const char* url = nullptr; curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url)
        _response.url = url;
    _response.tooLarge = result == CURLE_WRITE_ERROR;
    if (result != CURLE_OK)
        return Fail(_response.tooLarge ? "The answer is too large" : curl_easy_strerror(result));
    if (status / 100 != 2)
        _response.error = fmt::format("HTTP status {}", status);
    Deliver();
}

void HttpTransfer::Fail(std::string_view error)
{
    _response.error = error;
    _response.body = {};
    Deliver();
}

void HttpTransfer::Deliver()
{
    _job.Finish([receiver = std::move(_receiver), response = std::make_shared<HttpResponse>(std::move(_response))] {
        receiver->Complete(std::move(*response));
    });
}

void HttpTransfer::Hear()
{
    _lastHeard = std::chrono::steady_clock::now();
    // Before this, the server may still be working on its answer; after it, silence is a stall.
    _job.Heard();
}

void HttpTransfer::ReportProgress()
{
    curl_off_t received = 0;
    curl_off_t expected = 0;
    curl_easy_getinfo(Handle(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (!_receiver->options.onProgress || expected <= 0)
        return;

    const float share = std::min(static_cast<float>(received) / static_cast<float>(expected), 1.0f);
    if (share < _reportedShare + ProgressStep)
        return;
    _reportedShare = share;
    MainThread::Post([receiver = _receiver, share] { receiver->Progress(share); });
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer)
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    self.Hear();

    auto& headers = self._response.headers;
    const std::string_view line(data, size);
    // A status line begins the next answer of a chain of redirects.
    if (line.starts_with("HTTP/"))
        headers.clear();
    else if (const std::size_t colon = line.find(':'); colon != line.npos)
        headers[Text::ToLower(line.substr(0, colon))] = Text::Trim(line.substr(colon + 1));
    return headers.size() <= MaxHeaders ? size : 0;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer)
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    self.Hear();

    Bytes& body = self._response.body;
    if (body.size() + size > self._receiver->options.maxBytes)
        return 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    body.insert(body.end(), bytes, bytes + size);
    self.ReportProgress();
    return size;
}

} // namespace pelmora
