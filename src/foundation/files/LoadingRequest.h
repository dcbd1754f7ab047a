#pragma once

#include "engine/core/Task.h"

/// Fetches an address: a URL, or the rooted path of a packaged file. An empty address gives nothing at once,
/// and a failed request gives nothing too, whatever body came with it.
namespace pelmora::LoadingRequest
{

void LoadWebRequest(const std::string& url, std::function<void(const std::optional<Bytes>& body)> callback);
Task<std::optional<Bytes>> LoadFileBytesAsync(std::string url);
Task<std::optional<std::string>> LoadFileStringAsync(std::string url);

} // namespace pelmora::LoadingRequest
