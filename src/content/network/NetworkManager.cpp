#include "content/network/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/io/Http.h"
#include "engine/render/Codecs.h"

#include <mutex>

namespace pelmora
{

namespace
{

using DownloadResult = NetworkManager::DownloadResult;

constexpr double DisposeDelaySeconds = 0.02;
/// A page of tens of thousands of pictures, far above the pages of a catalogue as it is usually cut.
constexpr std::size_t LargeDocumentBytes = 4 << 20;

std::string InUnits(std::size_t bytes)
{
    return bytes >= (1 << 20) ? fmt::format("{} MB", bytes >> 20) : fmt::format("{} KB", bytes >> 10);
}

/// What follows the host, which says which document it is without naming the server.
std::string_view PathOf(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == url.npos ? 0 : scheme + 3);
    return path == url.npos ? std::string_view() : url.substr(path);
}

DownloadResult ToResult(HttpResponse response, DownloadResult::Type type)
{
    using enum DownloadResult::Type;
    DownloadResult result{.Success = response.Succeeded(), .Error = response.error, .TooLarge = response.tooLarge};
    if (!result.Success)
        return result;

    result.Headers = std::move(response.headers);
    if (type == Text || type == Both)
        result.Text = pelmora::Text::Decode(response.body);
    if (type == Texture)
    {
        if (std::optional<Bitmap> image = Codecs::Decode(response.body))
            result.Texture = pelmora::Texture(std::move(*image));
    }
    if (type == Bytes || type == Both)
        result.Data = std::move(response.body);
    return result;
}

} // namespace

Task<DownloadResult> NetworkManager::GetRequestTask(std::string url, DownloadResult::Type type, CancellationToken token,
                                                    float timeout, bool waitFrameBeforeDispose,
                                                    ProgressCallback progress, std::size_t maxBytes)
{
    // Ends the transfer however this task ends.
    const CancellationSource transfer;
    const auto received = std::make_shared<float>(0);
    HttpOptions options{.cancellation = transfer.Token(), .onProgress = [received](float share) { *received = share; }};
    if (maxBytes > 0)
        options.maxBytes = maxBytes;
    const Task<HttpResponse> request = Http::Get(std::move(url), std::move(options));

    float reported = 0;
    double lastProgressAt = Time::Now();
    Call(progress, reported);
    while (!request.IsDone())
    {
        co_await NextFrame();
        if (token.IsCancelled())
            co_return {};
        if (*received > reported)
        {
            reported = *received;
            lastProgressAt = Time::Now();
            Call(progress, reported);
        }
        else if (!request.IsDone() && timeout > 0 && Time::Now() - lastProgressAt >= timeout)
            co_return {};
    }

    DownloadResult result = ToResult(request.Result(), type);
    if (result.Success && waitFrameBeforeDispose)
        co_await Seconds(DisposeDelaySeconds);
    co_return result;
}

Task<std::optional<Bytes>> NetworkManager::GetFileRequestTask(std::string url, CancellationToken token, float timeout,
                                                              ProgressCallback progress, std::size_t maxBytes)
{
    const auto request = GetRequestTask(std::move(url), DownloadResult::Type::Bytes, token, timeout, true,
                                        std::move(progress), maxBytes);
    DownloadResult result = co_await request;
    if (!result.Success || Text::Contains(Text::ToLower(result.Headers["content-type"]), "charset"))
        co_return std::nullopt;
    co_return std::move(result.Data);
}

Task<bool> NetworkManager::GetRequestTask(std::string url, std::shared_ptr<IVersionedData> document,
                                          CancellationToken token, float timeout)
{
    // Taken as bytes, so that even the decoding of the text stays off the main thread.
    const std::size_t maxBytes = document->MaxBytes();
    const auto request = GetRequestTask(url, DownloadResult::Type::Bytes, token, timeout, false, {}, maxBytes);
    DownloadResult result = co_await request;
    if (result.TooLarge)
        Log::Warning("[Network] The document {} is refused: it is larger than the {} that any catalogue needs",
                     PathOf(url), InUnits(maxBytes));
    if (!result.Success)
        co_return false;
    const auto parsing = RunOnWorker([document, body = std::move(result.Data)] {
        // One document at a time: the heaps are few, and catalogue pages that arrive together would otherwise spend
        // more processor time contending for them than parsing.
        static std::mutex parsingOne;
        const std::scoped_lock one(parsingOne);
        const bool parsed = document->Parse(Text::Decode(body));
        // The text of a large document leaves tens of megabytes in this worker's heap, which the next large one,
        // parsed on another worker, would not reuse.
        if (body.size() >= LargeDocumentBytes)
            Memory::ReturnFreed();
        return parsed;
    });
    co_return co_await parsing;
}

} // namespace pelmora
