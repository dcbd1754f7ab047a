#pragma once

#include "content/documents/IVersionedData.h"
#include "engine/core/Task.h"
#include "foundation/AsyncResult.h"

namespace pelmora
{

class GameConfig;

/// Fetches from the content servers by sub-URL. A cancelled request is a failed one.
class IServerDataManager : public virtual Object
{
public:
    virtual void SetServers(std::vector<std::string> servers) = 0;

    /// The document, stamped with `version`.
    template <class T>
    Task<AsyncResult<std::shared_ptr<T>>> GetServerVersion(std::string subUrl, std::int64_t version,
                                                           CancellationToken token)
    {
        const auto document = std::make_shared<T>();
        const Task<bool> request = FetchDocument(std::move(subUrl), document, token);
        const bool fetched = co_await request;
        if (!fetched)
            co_return {};
        document->Version = version;
        co_return {true, document};
    }

    /// `maxBytes`, when given, bounds the file instead of the transfer's own limit.
    virtual Task<AsyncResult<Bytes>> GetServerBinaryFile(std::string subUrl, CancellationToken token,
                                                         std::function<void(float)> progress = {},
                                                         std::size_t maxBytes = 0) = 0;

private:
    virtual Task<bool> FetchDocument(std::string subUrl, std::shared_ptr<IVersionedData> document,
                                     CancellationToken token) = 0;
};

/// Tries the server that answered last, then each of the others once. A server's address may name a folder of its
/// site, with or without a slash at the end: every request goes below it.
class ServerDataManager : public IServerDataManager
{
public:
    /// `gameConfig` must outlive this.
    explicit ServerDataManager(const GameConfig& gameConfig) : _gameConfig(gameConfig) {}

    void SetServers(std::vector<std::string> servers) override { _servers = std::move(servers); }
    Task<AsyncResult<Bytes>> GetServerBinaryFile(std::string subUrl, CancellationToken token,
                                                 std::function<void(float)> progress = {},
                                                 std::size_t maxBytes = 0) override;

private:
    Task<bool> FetchDocument(std::string subUrl, std::shared_ptr<IVersionedData> document,
                             CancellationToken token) override;
    std::vector<std::string> ServerOrder();
    std::string AddressOf(const std::string& server, const std::string& subUrl) const;

    const GameConfig& _gameConfig;
    std::string _currentServer;
    std::vector<std::string> _servers;
};

} // namespace pelmora
