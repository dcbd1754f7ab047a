#include "engine/io/Http.h"

#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/io/HttpTransfer.h"

#include <mutex>
#include <thread>

namespace pelmora
{
namespace
{

/// Cancellation tokens are plain flags, so they are looked at this often while something is in flight.
constexpr int BusyPollMilliseconds = 20;
constexpr int IdlePollMilliseconds = 60'000;
constexpr std::string_view OfflineError = "No network connection";

std::atomic<bool> isOffline = false;

/// The thread on which all transfers run.
class Client
{
public:
    Client() : _thread([this](std::stop_token stop) { Serve(stop); }) {}

    void Start(std::unique_ptr<HttpTransfer> transfer)
    {
        std::scoped_lock lock(_mutex);
        _arrived.push_back(std::move(transfer));
        curl_multi_wakeup(_multi.get());
    }

private:
    void Serve(std::stop_token stop)
    {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested())
        {
            AdmitArrived();
            StopUnwanted();
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            FinishCompleted();
            curl_multi_poll(_multi.get(), nullptr, 0, running ? BusyPollMilliseconds : IdlePollMilliseconds, nullptr);
        }
        while (!_active.empty())
            Remove(_active.begin()->first);
    }

    void AdmitArrived()
    {
        std::scoped_lock lock(_mutex);
        for (auto& transfer : std::exchange(_arrived, {}))
        {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(_multi.get(), handle);
            _active.emplace(handle, std::move(transfer));
        }
    }

    void StopUnwanted()
    {
        for (auto next = _active.begin(); next != _active.end();)
        {
            const auto& [handle, transfer] = *next++;
            const std::string_view reason = isOffline ? OfflineError : transfer->ReasonToStop();
            if (!reason.empty())
                Remove(handle)->Fail(reason);
        }
    }

    void FinishCompleted()
    {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left))
        {
            const CURLcode result = message->data.result;
            Remove(message->easy_handle)->Finish(result);
        }
    }

    std::unique_ptr<HttpTransfer> Remove(CURL* handle)
    {
        curl_multi_remove_handle(_multi.get(), handle);
        return std::move(_active.extract(handle).mapped());
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex _mutex;
    std::vector<std::unique_ptr<HttpTransfer>> _arrived;
    std::map<CURL*, std::unique_ptr<HttpTransfer>> _active;
    std::jthread _thread;
};

std::unique_ptr<Client> client;

const StaticReset reset([] {
    Http::Shutdown();
    isOffline = false;
});

/// An address in curl's parser.
class Url
{
public:
    /// Once it holds an address, the next one is resolved against it.
    bool Set(const std::string& text)
    {
        return text.find('\0') == text.npos && curl_url_set(_url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    }

    std::optional<std::string> Get(CURLUPart piece) const
    {
        char* text = nullptr;
        if (curl_url_get(_url.get(), piece, &text, 0) != CURLUE_OK)
            return std::nullopt;
        return std::unique_ptr<char, void (*)(void*)>(text, curl_free).get();
    }

private:
    std::unique_ptr<CURLU, void (*)(CURLU*)> _url{curl_url(), curl_url_cleanup};
};

} // namespace

std::string HttpResponse::Header(std::string_view name) const
{
    const auto found = headers.find(Text::ToLower(name));
    return found == headers.end() ? std::string() : found->second;
}

std::string HttpResponse::BodyText() const
{
    return Text::Decode(body);
}

Task<HttpResponse> Http::Get(std::string url, HttpOptions options)
{
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);

    auto transfer = std::make_unique<HttpTransfer>(url, std::move(options));
    Task<HttpResponse> task = transfer->GetTask();
    if (isOffline)
        transfer->Fail(OfflineError);
    else if (!HostOf(url))
        transfer->Fail("Not an http or https address");
    else
    {
        if (!client)
            client = std::make_unique<Client>();
        client->Start(std::move(transfer));
    }
    return task;
}

void Http::SetOffline(bool offline)
{
    isOffline = offline;
}

bool Http::IsOffline()
{
    return isOffline;
}

void Http::Shutdown()
{
    client.reset();
}

std::string Http::Below(std::string_view base, std::string_view path)
{
    while (base.ends_with('/'))
        base.remove_suffix(1);
    while (path.starts_with('/'))
        path.remove_prefix(1);
    std::string address(base);
    address += '/';
    address += path;
    return address;
}

std::optional<std::string> Http::Resolve(const std::string& base, const std::string& reference)
{
    Url url;
    if (!url.Set(base) || (!reference.empty() && !url.Set(reference)))
        return std::nullopt;
    return url.Get(CURLUPART_URL);
}

std::optional<std::string> Http::HostOf(const std::string& address)
{
    Url url;
    if (!url.Set(address) || (url.Get(CURLUPART_SCHEME) != "http" && url.Get(CURLUPART_SCHEME) != "https"))
        return std::nullopt;
    return url.Get(CURLUPART_HOST);
}

} // namespace pelmora
