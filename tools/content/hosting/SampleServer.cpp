#include "hosting/SampleServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <deque>
#include <future>

namespace pelmora::sample
{
namespace
{

constexpr const char* Loopback = "127.0.0.1";

/// The files made most recently. Two requests for one file share the work.
class Cache
{
public:
    std::shared_future<Bytes> Get(const Resource& resource)
    {
        const std::lock_guard lock(_mutex);
        for (const auto& [known, bytes] : _entries)
            if (known == &resource)
                return bytes;
        if (_entries.size() == Capacity)
            _entries.pop_front();
        return _entries.emplace_back(&resource, std::async(std::launch::deferred, resource.make)).second;
    }

private:
    static constexpr size_t Capacity = 200;

    std::mutex _mutex;
    std::deque<std::pair<const Resource*, std::shared_future<Bytes>>> _entries;
};

} // namespace

struct SampleServer::Implementation
{
    Tree site;
    Cache cache;
    httplib::Server http;
    socket_t socket = INVALID_SOCKET;
    int port = 0;
    std::thread listener;

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const auto found = request.path.starts_with('/') ? site.find(request.path.substr(1)) : site.end();
        if (found == site.end() || (request.method != "GET" && request.method != "HEAD"))
        {
            response.status = 404;
            return;
        }
        try
        {
            const std::shared_future<Bytes> made = cache.Get(found->second);
            const std::string_view body = AsText(made.get());
            response.set_content(body.data(), body.size(), std::string(found->second.contentType));
        }
        catch (const std::exception& error)
        {
            fmt::print(stderr, "Cannot make {}: {}\n", found->first, error.what());
            response.status = 500;
        }
    }
};

SampleServer::SampleServer(const SiteOptions& options, int port) : _self(std::make_unique<Implementation>())
{
    _self->site = Site(options);
    httplib::Server& http = _self->http;
    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        _self->Answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // An idle connection would hold one of the few threads, and hold up stopping.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    http.set_tcp_nodelay(true);
    // The library's own options would let two servers share a port without either noticing.
    http.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _self->socket = socket;
    });

    _self->port = port == 0 ? http.bind_to_any_port(Loopback) : http.bind_to_port(Loopback, port) ? port : -1;
    if (_self->port < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    // Its queue of five would make some of a screenful of previews wait a second for a retry.
    listen(_self->socket, SOMAXCONN);

    _self->listener = std::thread([&http] { http.listen_after_bind(); });
    // Until it runs, it would miss a call to stop.
    while (!http.is_running())
        std::this_thread::yield();
}

SampleServer::~SampleServer()
{
    Stop();
}

std::string SampleServer::Url() const
{
    return fmt::format("http://{}:{}", Loopback, Port());
}

int SampleServer::Port() const
{
    return _self->port;
}

void SampleServer::Stop()
{
    if (!_self->listener.joinable())
        return;
    _self->http.stop();
    _self->listener.join();
}

} // namespace pelmora::sample
