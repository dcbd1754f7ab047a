/*
 * Answers HTTP requests on the loopback interface from scripted tables and can spoil the transfer
 * on purpose. The public methods change the tables through Backend::Change, while server threads
 * read them in Decide, under the same mutex. Decide logs the request and picks the answer and
 * fault; Respond then sends the answer whole or leaves it to SendBadly. A stalled answer sleeps on
 * a condition variable that each change wakes.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace pelmora::test
{

class LoopbackServer::Backend
{
public:
    Backend()
    {
        // A stalled answer holds its thread, so other requests need threads to spare.
        constexpr int Threads = 16;
        // Writing to a connection that the client has closed would otherwise end the test process;
        // now the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        _server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
        // An idle connection would hold a thread, and delay the end of the test.
        _server.set_keep_alive_max_count(1);
        _server.set_tcp_nodelay(true);
        // Takes each request before routing, so no routes are registered.
        _server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            Respond(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Stopping works only on a server that is running, so the constructor does not return
        // before that.
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~Backend()
    {
        // Wakes stalled answers first; their threads would otherwise wait forever and keep the
        // server from ending.
        Change([this] { faults.clear(); });
        _server.stop();
    }

    // Runs the change under the mutex and wakes the stalled answers to look at their fault again.
    // The change must not lock the mutex itself, as it is not recursive.
    void Change(const Callback& change)
    {
        std::scoped_lock lock(mutex);
        change();
        _changed.notify_all();
    }

    int port = 0;
    // Guards the answers, the rest handler, the faults, the request log and the latest headers.
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    Handler rest;
    /// A fault that lifts after `times` requests unless that is negative, and strikes one request in `every`.
    struct Faulty
    {
        Fault fault = Fault::None;
        int times = -1;
        int every = 1;
        int seen = 0;
    };

    std::map<std::string, Faulty> faults;
    std::vector<std::string> requests;
    httplib::Request latest;

private:
    /// The entry of the longest prefix of the path; null when there is none.
    Faulty* EntryOf(const std::string& path)
    {
        Faulty* found = nullptr;
        // The map is sorted, so of two matching prefixes the shorter comes first and the last
        // match is the longest: "/a", then "/a/b" for "/a/b/c". The empty prefix matches every
        // path.
        for (auto& [prefix, entry] : faults)
            found = path.starts_with(prefix) ? &entry : found;
        return found;
    }

    /// What a stalled answer waits on, which is not a request of its own.
    Fault FaultOf(const std::string& path)
    {
        const Faulty* entry = EntryOf(path);
        return entry && entry->times != 0 ? entry->fault : Fault::None;
    }

    /// Counts the request against its entry.
    Fault FaultOfRequest(const std::string& path)
    {
        Faulty* entry = EntryOf(path);
        // With `every` at 3, requests 1 and 2 pass and the third is struck, then the sixth. A
        // negative `times` is never counted down, so that fault stays.
        if (!entry || entry->times == 0 || ++entry->seen % entry->every != 0)
            return Fault::None;
        if (entry->times > 0)
            --entry->times;
        return entry->fault;
    }

    std::pair<Answer, Fault> Decide(const httplib::Request& request)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request.path);
        latest.headers = request.headers;
        const Fault fault = FaultOfRequest(request.path);
        // This fault replaces even a scripted answer; the other faults keep the answer and spoil
        // its sending.
        if (fault == Fault::Error)
            return {{"Server error", "text/plain", 500}, fault};
        if (answers.contains(request.path))
            return {answers[request.path], fault};

        // The handler is copied and called without the lock, so it may itself call Serve or
        // Requests without a deadlock.
        const Handler handler = rest;
        lock.unlock();
        const Answer notFound{"Not found", "text/plain", 404};
        return {handler ? handler(request.path).value_or(notFound) : notFound, fault};
    }

    void Respond(const httplib::Request& request, httplib::Response& response)
    {
        const auto [answer, fault] = Decide(request);
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        if (fault == Fault::None || fault == Fault::Error)
            return response.set_content(answer.body, answer.contentType);

        // Captures copies, because the server calls this after Respond has returned and its locals
        // are gone.
        const auto send = [this, path = request.path, body = answer.body, fault = fault](auto, auto, auto& sink) {
            return SendBadly(path, body, fault, sink);
        };
        // The full length is announced, so the client can tell that a shorter body is incomplete.
        // It is at least 1, since an empty body would otherwise have nothing missing.
        response.set_content_provider(std::max<std::size_t>(answer.body.size(), 1), answer.contentType, send);
    }

    bool SendBadly(const std::string& path, std::string_view body, Fault fault, httplib::DataSink& sink)
    {
        const std::size_t half = body.size() / 2;
        // The order matters: Refuse leaves before the first write, Truncate after it. Returning
        // false drops the connection. Of 5 bytes, 2 go out here and 3 after a stall.
        if (fault == Fault::Refuse || !sink.write(body.data(), half) || fault == Fault::Truncate)
            return false;

        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so a test can lift the fault meanwhile. Changing it to
        // another kind also ends the wait.
        _changed.wait(lock, [&] { return FaultOf(path) != Fault::Stall; });
        lock.unlock();
        return !body.empty() && sink.write(body.data() + half, body.size() - half);
    }

    std::condition_variable _changed;
    httplib::Server _server;
    // Declared last, so it is joined first, while the server and the condition it uses still
    // exist.
    std::jthread _thread;
};

LoopbackServer::LoopbackServer() : _backend(std::make_unique<Backend>()) {}
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(_backend->port) + std::string(path);
}

std::string LoopbackServer::DeadUrl()
{
    // A privileged port, which no other test can be given.
    return "http://127.0.0.1:1";
}

void LoopbackServer::Serve(const std::string& path, Answer answer)
{
    _backend->Change([&] { _backend->answers[path] = std::move(answer); });
}

void LoopbackServer::ServeJson(const std::string& path, std::string text)
{
    Serve(path, {std::move(text), "application/json; charset=utf-8"});
}

void LoopbackServer::ServeBytes(const std::string& path, ByteView bytes)
{
    Serve(path, {std::string(AsText(bytes))});
}

void LoopbackServer::Remove(const std::string& path)
{
    _backend->Change([&] { _backend->answers.erase(path); });
}

void LoopbackServer::ServeRest(Handler handler)
{
    _backend->Change([&] { _backend->rest = std::move(handler); });
}

void LoopbackServer::SetFault(Fault fault, const std::string& prefix)
{
    // Replaces the entry of that prefix, its counts included. Fault::None on a longer prefix
    // shields those paths from a fault on a shorter one.
    _backend->Change([&] { _backend->faults[prefix] = {.fault = fault}; });
}

void LoopbackServer::SetFaultFor(int times, Fault fault, const std::string& prefix)
{
    _backend->Change([&] { _backend->faults[prefix] = {.fault = fault, .times = times}; });
}

void LoopbackServer::SetFaultOneIn(int n, Fault fault, const std::string& prefix)
{
    // `n` must be at least 1, as it divides the request count.
    _backend->Change([&] { _backend->faults[prefix] = {.fault = fault, .every = n}; });
}

std::vector<std::string> LoopbackServer::Requests() const
{
    std::scoped_lock lock(_backend->mutex);
    return _backend->requests;
}

int LoopbackServer::RequestCount(std::string_view path) const
{
    return static_cast<int>(std::ranges::count(Requests(), path));
}

void LoopbackServer::ClearRequests()
{
    _backend->Change([this] { _backend->requests.clear(); });
}

std::string LoopbackServer::LastHeader(const std::string& name) const
{
    std::scoped_lock lock(_backend->mutex);
    return _backend->latest.get_header_value(name);
}

} // namespace pelmora::test
