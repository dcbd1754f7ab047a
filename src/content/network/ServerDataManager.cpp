/*
 * Fetches documents and files by trying the servers one after another until one gives a usable
 * answer. That server is remembered in `_currentServer`, which both kinds of request share, so the
 * next request of either kind begins with it.
 */
#include "content/network/ServerDataManager.h"

#include "content/GameConfig.h"
#include "content/network/NetworkManager.h"
#include "engine/io/Http.h"

#include <algorithm>

namespace pelmora
{

namespace
{
// Counted from the last progress, so a slow download that keeps moving may take longer.
constexpr float StallSeconds = 30;
}

// With servers A, B, C and B current, the order is B, A, C. A current server that is not in the
// list is still tried first.
std::vector<std::string> ServerDataManager::ServerOrder()
{
    if (_currentServer.empty())
        _currentServer = _gameConfig.DefaultServer;
    std::vector<std::string> order = _servers;
    if (const auto current = std::ranges::find(order, _currentServer); current != order.end())
        order.erase(current);
    order.insert(order.begin(), _currentServer);
    return order;
}

std::string ServerDataManager::AddressOf(const std::string& server, const std::string& subUrl) const
{
    return Http::Below(Http::Below(server, _gameConfig.SubUrlByRT()), subUrl);
}

Task<bool> ServerDataManager::FetchDocument(std::string subUrl, std::shared_ptr<IVersionedData> document,
                                            CancellationToken token)
{
    const std::vector<std::string> servers = ServerOrder();
    for (const std::string& server : servers)
    {
        // A cancelled request looks like a failed one, so without this check the next server would
        // be asked.
        if (token.IsCancelled())
            break;
        const auto request = NetworkManager::GetRequestTask(AddressOf(server, subUrl), document, token, StallSeconds);
        const bool parsed = co_await request;
        // An answer that does not parse also passes the turn to the next server.
        if (parsed)
        {
            _currentServer = server;
            co_return true;
        }
    }
    co_return false;
}

Task<AsyncResult<Bytes>> ServerDataManager::GetServerBinaryFile(std::string subUrl, CancellationToken token,
                                                                std::function<void(float)> progress,
                                                                std::size_t maxBytes)
{
    const std::vector<std::string> servers = ServerOrder();
    for (const std::string& server : servers)
    {
        if (token.IsCancelled())
            break;
        // Each attempt reports progress from 0 again, so it can fall back when a server fails
        // midway.
        const auto request =
            NetworkManager::GetFileRequestTask(AddressOf(server, subUrl), token, StallSeconds, progress, maxBytes);
        std::optional<Bytes> bytes = co_await request;
        if (bytes)
        {
            _currentServer = server;
            co_return {true, std::move(*bytes)};
        }
    }
    co_return {};
}

} // namespace pelmora
