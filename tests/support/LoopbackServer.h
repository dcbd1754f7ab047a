#pragma once

#include "engine/core/Types.h"

#include <map>
#include <memory>
#include <optional>

namespace pelmora::test
{

/// A real HTTP server on a free loopback port, whose answers and faults a test scripts. Unknown paths get 404.
class LoopbackServer
{
public:
    struct Answer
    {
        std::string body;
        std::string contentType = "application/octet-stream";
        int status = 200;
        std::map<std::string, std::string> headers;
    };

    enum class Fault
    {
        None,
        /// Hangs up before any of the body. For a connection that is not accepted at all, use `DeadUrl`.
        Refuse,
        /// Status 500.
        Error,
        /// Sends half of the body, and the rest only once the fault is lifted.
        Stall,
        /// Sends half of the body and hangs up.
        Truncate
    };

    using Handler = std::function<std::optional<Answer>(const std::string& path)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by `path`.
    std::string Url(std::string_view path = {}) const;
    /// A base address on which nobody listens.
    static std::string DeadUrl();

    void Serve(const std::string& path, Answer answer);
    void ServeJson(const std::string& path, std::string text);
    void ServeBytes(const std::string& path, ByteView bytes);
    void Remove(const std::string& path);
    /// Answers the paths that have no answer of their own. It runs on the server's threads.
    void ServeRest(Handler handler);

    /// Applies to the paths that begin with `prefix`; the longest prefix wins.
    void SetFault(Fault fault, const std::string& prefix = {});
    /// The same for the next `times` requests of those paths only; then they are answered again.
    void SetFaultFor(int times, Fault fault, const std::string& prefix = {});
    /// The same for every `n`th request of those paths, counted from this call.
    void SetFaultOneIn(int n, Fault fault, const std::string& prefix = {});

    /// The decoded paths asked for so far, in order.
    std::vector<std::string> Requests() const;
    int RequestCount(std::string_view path) const;
    void ClearRequests();
    /// A header of the latest request.
    std::string LastHeader(const std::string& name) const;

private:
    class Backend;
    std::unique_ptr<Backend> _backend;
};

} // namespace pelmora::test
