/*
 * Fetches bytes from disk or over HTTP, chosen by the first character of the address. The text and
 * callback forms both build on the byte form, so they share its choice of source and its empty
 * result for a failure.
 */
#include "foundation/files/LoadingRequest.h"

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"

namespace pelmora::LoadingRequest
{

namespace
{

Task<std::optional<Bytes>> ReadPackaged(std::string path)
{
    const Task<std::optional<Bytes>> reading = Files::ReadAsync(path);
    try
    {
        co_return co_await reading;
    }
    catch (const std::system_error&)
    {
        // A file that cannot be read gives nothing, just like a failed download; exceptions of
        // other types still fail the task.
        co_return std::nullopt;
    }
}

Task<std::optional<Bytes>> Download(std::string url)
{
    const Task<HttpResponse> request = Http::Get(url);
    HttpResponse response = co_await request;
    if (!response.Succeeded())
        co_return std::nullopt;
    co_return std::move(response.body);
}

} // namespace

void LoadWebRequest(const std::string& url, std::function<void(const std::optional<Bytes>& body)> callback)
{
    LoadFileBytesAsync(url).Then(nullptr, std::move(callback));
}

Task<std::optional<Bytes>> LoadFileBytesAsync(std::string url)
{
    if (url.empty())
        co_return std::nullopt;
    // "/pack/a.bin" is read from disk, while "https:" and whatever else lacks the leading slash is
    // downloaded.
    const Task<std::optional<Bytes>> loading = url.starts_with('/') ? ReadPackaged(url) : Download(url);
    co_return co_await loading;
}

Task<std::optional<std::string>> LoadFileStringAsync(std::string url)
{
    const std::optional<Bytes> body = co_await LoadFileBytesAsync(url);
    // Tests only whether there is a body. One of zero length is still decoded, so it gives a text
    // and not nothing.
    if (!body)
        co_return std::nullopt;
    co_return Text::Decode(*body);
}

} // namespace pelmora::LoadingRequest
