#include "hosting/SampleServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <deque>
#include <future>

#include <sys/resource.h>
#include <unistd.h>

namespace pelmora::sample
{
namespace
{

constexpr const char* Loopback = "127.0.0.1";
/// Files are made ahead on one thread, since a level's drawing starts threads of its own for its neighbours, so that
/// the game that starts beside the server keeps most of the machine. Its priority is low, but not the lowest: a request
/// for a file under way waits for the same work, which on a busy machine would crawl.
constexpr int PreparingNiceness = 10;

/// The files made most recently, and those made ahead, which are kept. Two requests for one file share the work.
class Cache
{
public:
    std::shared_future<Bytes> Get(const Resource& resource)
    {
        const std::lock_guard lock(_mutex);
        if (const auto kept = _kept.find(&resource); kept != _kept.end())
            return kept->second;
        for (const auto& [known, bytes] : _recent)
            if (known == &resource)
                return bytes;
        if (_recent.size() == Capacity)
            _recent.pop_front();
        return _recent.emplace_back(&resource, Making(resource)).second;
    }

    /// From now on the file stays, whether it has been made yet or not.
    std::shared_future<Bytes> Keep(const Resource& resource)
    {
        const std::lock_guard lock(_mutex);
        if (const auto kept = _kept.find(&resource); kept != _kept.end())
            return kept->second;
        const auto recent = std::ranges::find(_recent, &resource, &Entry::first);
        std::shared_future<Bytes> bytes = recent == _recent.end() ? Making(resource) : recent->second;
        if (recent != _recent.end())
            _recent.erase(recent);
        return _kept.emplace(&resource, std::move(bytes)).first->second;
    }

private:
    using Entry = std::pair<const Resource*, std::shared_future<Bytes>>;
    static constexpr size_t Capacity = 200;

    /// Made by whoever first waits for it.
    static std::shared_future<Bytes> Making(const Resource& resource)
    {
        return std::async(std::launch::deferred, resource.make);
    }

    std::mutex _mutex;
    std::deque<Entry> _recent;
    std::map<const Resource*, std::shared_future<Bytes>> _kept;
};

/// Makes the files in turn, and stops between two once asked to.
void MakeAhead(std::stop_token stop, const std::vector<std::shared_future<Bytes>>& files)
{
    // On Linux the niceness is the thread's own, and the threads that the drawing starts take it on.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), PreparingNiceness);
    for (size_t next = 0; next < files.size() && !stop.stop_requested(); ++next)
        files[next].wait();
}

} // namespace

struct SampleServer::Implementation
{
    Tree site;
    Cache cache;
    httplib::Server http;
    socket_t socket = INVALID_SOCKET;
    int port = 0;
    std::thread listener;
    /// Last, so that it ends before what it uses.
    std::jthread preparer;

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

SampleServer::SampleServer(const SiteOptions& options, int port) : SampleServer(Site(options), port) {}

SampleServer::SampleServer(Tree site, int port) : _self(std::make_unique<Implementation>())
{
    _self->site = std::move(site);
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

void SampleServer::Prepare(const std::vector<std::string>& paths)
{
    std::vector<std::shared_future<Bytes>> files;
    for (const std::string& path : paths)
        if (const auto found = _self->site.find(path); found != _self->site.end())
            files.push_back(_self->cache.Keep(found->second));
    _self->preparer = std::jthread(MakeAhead, std::move(files));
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
