#pragma once

#include "engine/core/Task.h"

#include <map>

namespace pelmora
{

struct HttpOptions
{
    CancellationToken cancellation;
    /// Gets the share received, from 0 to 1, on the main thread whenever it has grown. `Guard` it.
    std::function<void(float)> onProgress;
    std::map<std::string, std::string> headers;
    // Both limits are real time.
    std::chrono::milliseconds connectLimit = std::chrono::seconds(15);
    /// How long the server may send nothing.
    std::chrono::milliseconds stallLimit = std::chrono::seconds(30);
    std::size_t maxBytes = 64 << 20;
};

struct HttpResponse
{
    /// Why the request failed, an error status included; empty on success. Never holds the address.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    bool cancelled = false;
    /// The answer grew beyond `HttpOptions::maxBytes`.
    bool tooLarge = false;
    /// Where the answer came from, after any redirects.
    std::string url;
    /// The last answer's headers, with their names in lower case.
    std::map<std::string, std::string> headers;
    /// Kept for an error status, dropped when the transfer broke off.
    Bytes body;

    bool Succeeded() const { return error.empty(); }
    /// The header of that name in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    std::string BodyText() const;
};

/// GET requests over http and https, any number at once, on a thread that starts with the first. Redirects are
/// followed within those two schemes, and certificates are verified.
namespace Http
{

/// Ends in a later frame and never throws: a failure or a cancellation is a response with an `error`.
/// Give the task a name before awaiting it if `options` are written in braces.
Task<HttpResponse> Get(std::string url, HttpOptions options = {});

/// While offline, requests fail as if there were no network, also those in flight.
void SetOffline(bool offline);
bool IsOffline();

/// Abandons the requests in flight and ends the thread.
void Shutdown();

/// The address of `path` below `base`, whatever path `base` has, and with one slash between them whether either
/// brings its own or not. A `path` that begins with a slash stays below `base` too, as a site in a folder needs.
std::string Below(std::string_view base, std::string_view path);
/// Resolves `reference` against an absolute address as RFC 3986 does; empty when either is malformed.
std::optional<std::string> Resolve(const std::string& base, const std::string& reference);
/// The host of an http or https address; empty for anything else.
std::optional<std::string> HostOf(const std::string& url);

} // namespace Http

} // namespace pelmora
