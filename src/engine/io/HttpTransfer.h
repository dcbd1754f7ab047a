#pragma once

#include "engine/io/Http.h"

#include <curl/curl.h>

namespace pelmora
{

/// One request of `Http`. It is made on the main thread, runs on the HTTP thread, and reports back to the main one.
class HttpTransfer
{
public:
    HttpTransfer(const std::string& url, HttpOptions options);

    Task<HttpResponse> GetTask() const;
    CURL* Handle() const { return _handle.get(); }

    /// Why it should not go on: it was cancelled or the server has stalled. Empty otherwise.
    std::string_view ReasonToStop() const;

    void Finish(CURLcode result);
    void Fail(std::string_view error);

private:
    struct Receiver;

    void Configure(const std::string& url, const HttpOptions& options);
    void Hear();
    void ReportProgress();
    void Deliver();
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);

    BackgroundJob _job;
    std::shared_ptr<Receiver> _receiver;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _requestHeaders{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
    HttpResponse _response;
    std::chrono::steady_clock::time_point _lastHeard = std::chrono::steady_clock::now();
    float _reportedShare = 0;
};

} // namespace pelmora
